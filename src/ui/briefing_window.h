// SPDX-License-Identifier: GPL-3.0-or-later
// The mission briefing and the controls help, as HTML pages beside the program.
// Modeless and kept on top; "Continue" closes it.
#pragma once

#include <QWidget>

class QTextBrowser;
class QLabel;

namespace vaskorr::ui {

class BriefingWindow : public QWidget {
    Q_OBJECT
  public:
    explicit BriefingWindow(QWidget* parent = nullptr);

    // Shows the page at `path`; false, showing nothing, when the file is not there.
    bool loadPage(const QString& path);

    const QString& pagePath() const { return page_; }
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_ = nullptr;
    QLabel* continue_ = nullptr;
    QString page_;
};

}  // namespace vaskorr::ui
