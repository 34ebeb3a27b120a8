// SPDX-License-Identifier: GPL-3.0-or-later
// The after-action report. Modal and kept on top; "Continue" (or closing it) ends
// the program.
#pragma once

#include <QDialog>

#include "state/platform.h"

class QGridLayout;
class QLabel;

namespace vaskorr::ui {

class ReportWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ReportWindow(const ReportText& report, QWidget* parent = nullptr);

    // The label of the given control name ("lblResultTitle", "lblShotsFired", ...).
    QLabel* label(const char* name) const;

  private:
    QLabel* addValueRow(QGridLayout* grid, int row, const char* caption, const char* name,
                        const std::string& value);
};

}  // namespace vaskorr::ui
