// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of cell the tools lay, one for every character of the map legend (void, floor, wall,
// doors and bulkheads, entries and exits, start squares, blips, the missions' objects and
// machines), with the styles new floor and new walls take.
#pragma once

#include <QWidget>

#include "edit_tools.h"

class QListWidget;
class QSpinBox;

namespace vaskorr::editor {

class PaletteWidget : public QWidget {
    Q_OBJECT

  public:
    explicit PaletteWidget(QWidget* parent = nullptr);

    Paint paint() const;
    // Chooses the kind of cell drawn with the legend character `ch`.
    void choose(char ch);

  signals:
    void paintChanged(const vaskorr::editor::Paint& paint);

  private:
    void announce();

    QListWidget* kinds_;
    QSpinBox* floorStyle_;
    QSpinBox* wallStyle_;
};

}  // namespace vaskorr::editor
