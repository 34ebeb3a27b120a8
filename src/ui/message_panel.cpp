// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_panel.h"

#include <QPainter>

namespace vaskorr::ui {
namespace {

// Equal to MessageLines::kBandHeight, so one band unit is one pixel. paintEvent still scales by
// height() in case the widget differs.
constexpr int kPanelHeight = 96;  // one pixel a unit of the band
constexpr int kLightSize = 8;
constexpr int kTextLeft = 18;
const QColor kBackground(0, 16, 0);
const QColor kPrinted(0, 192, 0);
const QColor kFresh(160, 255, 160);
const QColor kLightOnColour(120, 255, 120);
const QColor kLightOffColour(0, 60, 0);

// More waiting lines than this and the older ones are printed at once, so the panel never lags
// far behind the game.
constexpr int kMostWaiting = 16;

}  // namespace

MessagePanel::MessagePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("VaskorrMessage");
    setFixedHeight(kPanelHeight);
    // paintEvent fills the whole rect first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);
    pace_.setTimerType(Qt::PreciseTimer);
    pace_.setInterval(kTypingMs);
    connect(&pace_, &QTimer::timeout, this, &MessagePanel::onTick);
}

QSize MessagePanel::sizeHint() const {
    return {280, kPanelHeight};
}

void MessagePanel::display(const std::string& text) {
    lines_.display(text);
    // keepUp runs before the timer starts. The timer is started only when stopped, and onTick
    // stops it once nothing is left.
    keepUp();
    if (!pace_.isActive()) pace_.start();
}

void MessagePanel::clear() {
    lines_.clear();
    keepUp();
    if (!pace_.isActive()) pace_.start();
}

void MessagePanel::finishTyping() {
    // Flushing leaves MessageLines idle, so the timer is stopped here rather than by a further
    // tick.
    lines_.flush();
    pace_.stop();
    update();
}

void MessagePanel::keepUp() {
    while (lines_.waiting() > kMostWaiting) lines_.finishCurrent();
}

void MessagePanel::onTick() {
    lines_.tick();
    if (!lines_.busy()) pace_.stop();
    update();
}

void MessagePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    QFontMetrics metrics(font());
    const int band = MessageLines::kBandHeight;
    for (int k = 0; k < MessageLines::kLineCount; ++k) {
        const MessageLine& line = lines_.lines()[static_cast<std::size_t>(k)];
        if (line.printed == 0) continue;
        // Scales band units to pixels; at the fixed 96-pixel height, y equals top.
        int y = line.top * height() / band;
        QString done =
            QString::fromStdString(line.text.substr(0, static_cast<std::size_t>(line.printed)));
        int baseline = y + metrics.ascent() + 1;
        bool typingHere = lines_.brightLine() == k;
        // On the line being typed, every character but the last is drawn dark. The last is drawn
        // bright just after it, placed by horizontalAdvance.
        QString dark = typingHere ? done.left(done.size() - 1) : done;
        painter.setPen(kPrinted);
        painter.drawText(kTextLeft, baseline, dark);
        if (typingHere) {
            painter.setPen(kFresh);
            painter.drawText(kTextLeft + metrics.horizontalAdvance(dark), baseline, done.right(1));
        }
    }
    // An 8-pixel light at the bottom-left, 6 pixels above the bottom edge.
    QRect light(5, height() - kLightSize - 6, kLightSize, kLightSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lines_.lightOn() ? kLightOnColour : kLightOffColour);
    painter.drawEllipse(light);
}

}  // namespace vaskorr::ui
