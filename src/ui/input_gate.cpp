// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_gate.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace vaskorr::ui {

bool isUserInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

InputGate::InputGate(QWidget* window, QWidget* board) : window_(window), board_(board) {}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (mode_ == Mode::Open || !isUserInput(event)) return false;
    return !letThrough(watched, event);
}

bool InputGate::letThrough(QObject* watched, QEvent* event) const {
    // A shortcut goes to its action, not to a widget: it is held back when the action is the
    // main window's.
    if (event->type() == QEvent::Shortcut) {
        for (QObject* owner = watched; owner; owner = owner->parent())
            if (owner == window_) return false;
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the main window (its board, panel, scanner and menus) is held back: a message box
    // or the briefing window keeps working.
    if (!widget || !window_ || widget->window() != window_) return true;
    if (mode_ != Mode::BoardClicksOnly || !board_) return false;
    const bool onBoard = widget == board_ || board_->isAncestorOf(widget);
    const bool click = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseMove;
    return (onBoard && click) || isBoardCursorKey(event);
}

bool isBoardCursorKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

}  // namespace vaskorr::ui
