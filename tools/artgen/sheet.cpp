// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include <QFont>
#include <QPainter>
#include <map>

#include "canvas.h"
#include "catalogue.h"
#include "scene.h"

namespace vaskorr::art {

namespace {

constexpr int kScale = 2;
constexpr int kMargin = 16;
// One column is the kRing size doubled plus a 22-pixel gap. The sheet is kColumns of these wide,
// plus a margin on each side.
constexpr int kSlot = kRing * kScale + 22;  // width of one thumbnail column
constexpr int kColumns = 12;
constexpr int kLabelHeight = 14;
constexpr int kHeadingHeight = 22;
const QColor kPaper(26, 27, 30);
const QColor kInk(210, 210, 200);

// Key pixels are shown as a dark checkerboard, so what a picture leaves see-through is plain.
QImage onChecker(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool key = (p | 0xFF000000u) == kKeyColour;
            const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            out.setPixel(x, y, key ? (dark ? qRgb(40, 40, 44) : qRgb(58, 58, 62)) : p);
        }
    }
    return out;
}

// A row's height is the tallest bitmap at 2×, plus the label strip, plus an 8-pixel gap. A row of
// 32-pixel-high bitmaps is 64 + 14 + 8 = 86. An empty row still counts 22.
int rowHeight(const std::vector<const Bitmap*>& row) {
    int tallest = 0;
    for (const Bitmap* b : row) tallest = std::max(tallest, b->height * kScale);
    return tallest + kLabelHeight + 8;
}

struct Section {
    std::string list;
    std::vector<const Bitmap*> files;
};

// The lists in load order, each with its files (a file shown once, under its first list).
std::vector<Section> sections() {
    std::map<std::string, const Bitmap*> byName;
    for (const Bitmap& b : bitmaps()) byName[b.file] = &b;
    std::vector<Section> out;
    for (const ImageListEntry& row : imageLists()) {
        if (out.empty() || out.back().list != row.list) out.push_back({row.list, {}});
        const auto found = byName.find(row.file);
        if (found != byName.end()) {
            out.back().files.push_back(found->second);
            byName.erase(found);
        }
    }
    return out;
}

// This must follow contactSheet's layout step for step: margin, title heading, board, margin, then
// each section's heading and its rows in chunks of kColumns, then a bottom margin. If either
// function changes without the other, the drawing overruns the image or leaves blank space.
int sheetHeight(const std::vector<Section>& all, int boardHeight) {
    int h = kMargin + kHeadingHeight + boardHeight + kMargin;
    for (const Section& s : all) {
        h += kHeadingHeight;
        for (std::size_t i = 0; i < s.files.size(); i += kColumns) {
            const auto end =
                s.files.begin() + static_cast<long>(std::min(s.files.size(), i + kColumns));
            h += rowHeight({s.files.begin() + static_cast<long>(i), end});
        }
    }
    return h + kMargin;
}

}  // namespace

QImage contactSheet() {
    const std::vector<Section> all = sections();
    // The board is rendered before the sheet is sized, because its doubled height is part of
    // sheetHeight.
    const QImage board = sampleBoard();
    const int boardHeight = board.height() * kScale;
    QImage sheet(kMargin * 2 + kColumns * kSlot, sheetHeight(all, boardHeight),
                 QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(kInk);
    int y = kMargin;
    // The heading switches to a bold 14-pixel font and then restores the 10-pixel font, so the
    // file labels drawn after it stay small. It also moves y down by one heading strip.
    const auto heading = [&](const QString& text) {
        QFont bold = font;
        bold.setBold(true);
        bold.setPixelSize(14);
        p.setFont(bold);
        // The baseline is 15 pixels into the 22-pixel heading strip, which leaves room for
        // descenders.
        p.drawText(QPoint(kMargin, y + 15), text);
        p.setFont(font);
        y += kHeadingHeight;
    };
    heading(
        QStringLiteral("Vaskorr board art: sample board (2x), then every bitmap by image list "
                       "(2x; checker = transparency key 255,0,255)"));
    p.drawImage(QRect(kMargin, y, board.width() * kScale, boardHeight), board);
    y += boardHeight + kMargin;
    for (const Section& s : all) {
        heading(QString::fromStdString(s.list));
        for (std::size_t i = 0; i < s.files.size(); i += kColumns) {
            const std::vector<const Bitmap*> row(
                s.files.begin() + static_cast<long>(i),
                s.files.begin() + static_cast<long>(std::min(s.files.size(), i + kColumns)));
            int x = kMargin;
            for (const Bitmap* b : row) {
                // Every bitmap is drawn afresh through its draw function and shown on the checker.
                // Its label starts 4 pixels left of the image and 2 pixels below its doubled
                // height.
                const QImage shown = onChecker(b->draw());
                p.drawImage(QRect(x, y, shown.width() * kScale, shown.height() * kScale), shown);
                p.drawText(QRect(x - 4, y + b->height * kScale + 2, kSlot, kLabelHeight),
                           Qt::AlignLeft, QString::fromStdString(b->file));
                x += kSlot;
            }
            y += rowHeight(row);
        }
    }
    p.end();
    return sheet;
}

bool writeContactSheet(const QString& path, QString* error) {
    const QImage sheet = contactSheet();
    if (!sheet.save(path, "PNG")) {
        // Only a failed save is reported. When error is null, the message is dropped and the
        // result is simply false.
        if (error) *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace vaskorr::art
