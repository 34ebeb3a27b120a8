// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the program's name, version and credits. Modeless.
#pragma once

#include <QDialog>

namespace vaskorr::ui {

// "Version 1.0.9": the program's major, minor and revision numbers.
QString versionText();

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    // `programFolder` holds the bitmaps; the box shows a sergeant from them.
    AboutBox(const QString& programFolder, QWidget* parent = nullptr);
};

}  // namespace vaskorr::ui
