// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "board_scale.h"
#include "settings_keys.h"

namespace vaskorr::ui {
namespace {

// Available geometry leaves out the panels and task bars each screen reports, so a window placed
// within it is not hidden under them.
QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    return areas;
}

void placeByDefault(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window.setGeometry(defaultWindowRect(window.sizeHint(), screen->availableGeometry()));
}

}  // namespace

// Every screen's area is cut from the frame; whatever is left lies off all screens. For example, a
// frame at (1800,0) sized 300x200 on a single 1920x1080 screen leaves a 180-pixel strip, so it
// does not fit. An empty frame never fits.
bool fitsOnScreens(const QRect& frame, const QList<QRect>& screens) {
    if (frame.isEmpty()) return false;
    QRegion outside(frame);
    for (const QRect& screen : screens) outside -= screen;
    return outside.isEmpty();
}

// An empty preferred size (no usable size hint) takes the whole area. For example, 1200x900
// preferred in 1024x768 becomes 1024x768, centred.
QRect defaultWindowRect(QSize preferred, const QRect& available) {
    QRect rect(QPoint(0, 0),
               preferred.isEmpty() ? available.size() : preferred.boundedTo(available.size()));
    rect.moveCenter(available.center());
    return rect;
}

void restoreWindowGeometry(QWidget& window) {
    const QByteArray saved = QSettings().value(keys::kGeometry).toByteArray();
    // The default placement is used when nothing is saved, when Qt rejects the saved bytes, or
    // when the restored geometry no longer lies on the screens.
    if (saved.isEmpty() || !window.restoreGeometry(saved) ||
        !fitsOnScreens(window.geometry(), availableScreenAreas()))
        placeByDefault(window);
}

void saveWindowGeometry(const QWidget& window) {
    QSettings().setValue(keys::kGeometry, window.saveGeometry());
}

int savedBoardScale() {
    bool isNumber = false;
    // A missing key, a non-number or a value outside kScaleFit..kLargestBoardScale all give
    // kScaleFit.
    const int scale = QSettings().value(keys::kBoardScale, kScaleFit).toInt(&isNumber);
    return isNumber && scale >= kScaleFit && scale <= kLargestBoardScale ? scale : kScaleFit;
}

void saveBoardScale(int scale) {
    QSettings().setValue(keys::kBoardScale, scale);
}

}  // namespace vaskorr::ui
