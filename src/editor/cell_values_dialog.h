// SPDX-License-Identifier: GPL-3.0-or-later
// Every layer of one cell as a number, for the values no kind of cell in the list draws: a marker
// of its own, a floor or wall style out of the usual range, a spare layer.
#pragma once

#include <QDialog>
#include <array>

#include "edit_tools.h"

class QSpinBox;

namespace vaskorr::editor {

class CellValuesDialog : public QDialog {
    Q_OBJECT

  public:
    CellValuesDialog(CellPos c, const CellValues& values, QWidget* parent = nullptr);
    CellValues values() const;

  private:
    std::array<QSpinBox*, kLayerCount> boxes_{};
};

}  // namespace vaskorr::editor
