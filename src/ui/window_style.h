// SPDX-License-Identifier: GPL-3.0-or-later
// The program's widget style: the desktop's own, except that the arrow of the menu bar's overflow
// button is drawn by the game rather than read from an image file. Reading that one picture loads
// every image-format plugin there is, before the window's first frame.
#pragma once

#include <QProxyStyle>

namespace vaskorr::ui {

class WindowStyle : public QProxyStyle {
  public:
    // The style the desktop (or -style, or QT_STYLE_OVERRIDE) asks for, underneath.
    WindowStyle() = default;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace vaskorr::ui
