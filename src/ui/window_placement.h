// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place on the desktop and the board's scale, kept in the settings from one game to
// the next. A geometry that no longer fits the screens (a monitor gone, a smaller desktop) gives
// way to a default that does.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace vaskorr::ui {

// Whether `frame` lies wholly on the `screens` (their available areas; it may span several).
bool fitsOnScreens(const QRect& frame, const QList<QRect>& screens);

// A window of the `preferred` size, no larger than `available`, centred in it.
QRect defaultWindowRect(QSize preferred, const QRect& available);

// Puts a top-level window where the settings left it, or where it fits by default.
void restoreWindowGeometry(QWidget& window);
void saveWindowGeometry(const QWidget& window);

// The board's scale as last chosen: kScaleFit, or a whole scale up to kLargestBoardScale.
inline constexpr int kLargestBoardScale = 8;
int savedBoardScale();
void saveBoardScale(int scale);

}  // namespace vaskorr::ui
