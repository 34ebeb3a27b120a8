// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_menu.h"

#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "board_view.h"
#include "window_placement.h"

namespace vaskorr::ui {

ViewMenu::ViewMenu(QMainWindow& window, BoardView& board)
    : QObject(&window), window_(window), board_(board) {
    menu_ = new QMenu("&View", &window);
    menu_->setObjectName("mnuView");
    scaleMenu_ = menu_->addMenu("S&cale");
    scaleMenu_->setObjectName("mnuScale");
    scales_ = new QActionGroup(this);
    scales_->setExclusive(true);
    connect(scaleMenu_, &QMenu::aboutToShow, this, &ViewMenu::listScales);

    fullScreen_ = menu_->addAction("&Full Screen");
    fullScreen_->setObjectName("mnuFullScreen");
    fullScreen_->setCheckable(true);
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen_, &QAction::triggered, this, &ViewMenu::setFullScreen);
    window.installEventFilter(this);

    board_.setScale(savedBoardScale());
    listScales();
}

void ViewMenu::listScales() {
    scaleMenu_->clear();  // the items are the menu's own: they go with it
    addScaleItem(kScaleFit);
    scaleMenu_->addSeparator();
    const QSize around = window_.frameGeometry().size() - board_.size();
    QList<int> listed;
    if (const QScreen* screen = window_.screen())
        listed = wholeScalesThatFit(screen->availableGeometry().size(), around);
    // The scale in use stays listed on a screen too small for it, so the menu tells the truth.
    if (board_.scale() != kScaleFit && !listed.contains(board_.scale())) listed << board_.scale();
    std::sort(listed.begin(), listed.end());
    for (int scale : listed) addScaleItem(scale);
}

void ViewMenu::addScaleItem(int scale) {
    const bool fit = scale == kScaleFit;
    QAction* item = scaleMenu_->addAction(fit ? QString("&Fit") : QString("&%1x").arg(scale));
    item->setObjectName(fit ? QString("mnuScaleFit") : QString("mnuScale%1").arg(scale));
    item->setToolTip(
        fit ? QString("The board as large as the window allows")
            : QString("Each pixel of the board's art as %1 x %1 screen pixels").arg(scale));
    item->setData(scale);
    item->setCheckable(true);
    item->setChecked(board_.scale() == scale);
    scales_->addAction(item);
    connect(item, &QAction::triggered, this, [this, scale] { chooseScale(scale); });
}

void ViewMenu::chooseScale(int scale) {
    board_.setScale(scale);
    saveBoardScale(scale);
    for (QAction* item : scales_->actions()) item->setChecked(item->data().toInt() == scale);
    if (scale == kScaleFit || window_.isMaximized() || window_.isFullScreen()) return;
    QSize wanted = window_.size() + boardSizeAt(scale) - board_.size();
    const QSize frame = window_.frameGeometry().size() - window_.size();
    if (const QScreen* screen = window_.screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame);
    window_.resize(wanted);
}

void ViewMenu::setFullScreen(bool on) {
    if (on == window_.isFullScreen() && window_.isVisible()) return;
    if (on) {
        maximisedBeforeFullScreen_ = window_.isMaximized();
        window_.showFullScreen();
        // Without a window manager to do it (a bare X server) the window fills the screen itself.
        // Through its native window: the widget's own setGeometry would leave full screen.
        if (QWindow* native = window_.windowHandle())
            native->setGeometry(native->screen()->geometry());
    } else if (maximisedBeforeFullScreen_) {
        window_.showMaximized();
    } else {
        window_.showNormal();
    }
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
    // The window manager may leave full screen on its own; the check mark follows.
    if (watched == &window_ && event->type() == QEvent::WindowStateChange)
        fullScreen_->setChecked(window_.isFullScreen());
    return QObject::eventFilter(watched, event);
}

}  // namespace vaskorr::ui
