// SPDX-License-Identifier: GPL-3.0-or-later
#include "briefing_window.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vaskorr::ui {

BriefingWindow::BriefingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("frmBriefing");
    setWindowTitle("Vaskorr Mission Briefing");
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("brwWebBrowser");
    browser_->setOpenLinks(true);
    // Links inside the pages move the browser to the linked page, and links to anything outside
    // are not handed to the system.
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_, 1);
    // The "#" target only makes the text an activatable link, and activating it closes the window.
    continue_ = new QLabel("<a href=\"#\">Continue</a>", this);
    continue_->setObjectName("lblContinue");
    continue_->setAlignment(Qt::AlignRight);
    continue_->setCursor(Qt::PointingHandCursor);
    continue_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(continue_, &QLabel::linkActivated, this, &QWidget::close);
    layout->addWidget(continue_);
    // Escape, Return and Enter all close the window as well.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &QWidget::close);
}

bool BriefingWindow::loadPage(const QString& path) {
    // The path is stored even when loading fails, so pagePath names the page last asked for.
    page_ = path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    // A page whose base name starts with "ctrlhelp" gets the controls title, and any other page
    // gets the briefing title.
    const bool controls = QFileInfo(path).completeBaseName().startsWith("ctrlhelp");
    setWindowTitle(controls ? "Vaskorr Controls" : "Vaskorr Mission Briefing");
    QFile probe(path);
    // Opening the file first lets an unreadable page fail here, before the browser is pointed at
    // it.
    if (!probe.open(QIODevice::ReadOnly)) return false;
    probe.close();
    // The page's own folder is searched, so images and links it names relatively are found.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return true;
}

}  // namespace vaskorr::ui
