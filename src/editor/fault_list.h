// SPDX-License-Identifier: GPL-3.0-or-later
// What the map checker says of the map being edited, one line a finding: what the mission still
// needs and what breaks a rule. Choosing a line that is about a cell names that cell.
#pragma once

#include <QListWidget>
#include <optional>
#include <vector>

#include "edit_tools.h"
#include "map_check.h"

namespace vaskorr::editor {

class FaultList : public QListWidget {
    Q_OBJECT

  public:
    explicit FaultList(QWidget* parent = nullptr);

    // Shows the findings; the line chosen before stays chosen when it is still there.
    void setFaults(const std::vector<MapFault>& faults);
    int faultCount() const { return faultCount_; }

  signals:
    // A line about a cell was chosen.
    void cellChosen(vaskorr::editor::CellPos c);

  private:
    void chosen(QListWidgetItem* item);
    int faultCount_ = 0;
};

}  // namespace vaskorr::editor
