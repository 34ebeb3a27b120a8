// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <utility>

#include "board/view.h"
#include "data_folder.h"
#include "plain_bitmap.h"

namespace vaskorr::ui {

// Converting to 32-bit premultiplied ARGB gives one QRgb per pixel; each pixel equal to kKeyColour
// becomes 0, fully transparent black, which is valid in premultiplied form.
QImage keyedImage(QImage bitmap) {
    // The key colour is opaque, so it reads the same premultiplied or not.
    QImage out = std::move(bitmap).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        // The cast is sound because every scan line of this format holds width() 32-bit pixels.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] == kKeyColour) line[x] = 0;
        }
    }
    return out;
}

QImage placeholderImage() {
    QImage out(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setPen(QColor(150, 150, 150));
    // adjusted(0, 0, -1, -1) keeps the frame's right and bottom edges inside the image.
    painter.drawRect(out.rect().adjusted(0, 0, -1, -1));
    painter.drawLine(out.rect().topLeft(), out.rect().bottomRight());
    painter.drawLine(out.rect().topRight(), out.rect().bottomLeft());
    return out;
}

namespace {

// No cell picture comes near this; a larger file is not one of the game's bitmaps.
constexpr qint64 kLargestBitmapFile = 16 * 1024 * 1024;

// The bitmap `name` of the bmp folder, keyed; a null image with `why` when it cannot be used.
QImage readBitmap(const QDir& bmp, const QString& name, QString& why) {
    const QString path = bmp.filePath(name);
    const QString shown = "bmp/" + name;
    if (!QFileInfo(path).isFile()) {
        why = "The bitmap " + shown + " is missing (looked for " + path + ").";
        return {};
    }
    QImage bitmap;
    QFile file(path);
    // A file that fails to open or is over the limit leaves the image null, reported as
    // unreadable. The game's plain decoder is tried first, then Qt's decoders on the same bytes.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestBitmapFile) {
        const QByteArray bytes = file.readAll();
        bitmap = decodePlainBitmap(bytes);
        if (bitmap.isNull()) bitmap = QImage::fromData(bytes);
    }
    if (bitmap.isNull()) {
        why = "The bitmap " + shown + " cannot be read (" + path + ").";
        return {};
    }
    return keyedImage(std::move(bitmap));
}

}  // namespace

// Images are built into locals and moved into the members only on success, so a failed load leaves
// the earlier lists, damaged() and loaded() as they were. Rows are pushed in table order, so a
// picture's 1-based position is its order among the rows of its list.
bool ImageLists::load(const QString& folder, QString& error) {
    std::array<std::vector<QImage>, kImageListCount> lists;
    QStringList damaged;
    const QDir bmp(QDir(folder).filePath("bmp"));
    for (const ImageRow& row : imageRows()) {
        QString why;
        QImage image = readBitmap(bmp, QString::fromStdString(row.file), why);
        if (image.isNull()) {
            damaged << why;
            image = placeholderImage();
        }
        lists[static_cast<std::size_t>(row.list)].push_back(std::move(image));
    }
    // Fails only when every row failed: with one bitmap readable, the load succeeds and every
    // other row holds a placeholder and a line in damaged().
    if (damaged.size() == static_cast<qsizetype>(imageRows().size())) {
        error = damaged.front() + " Not one of the board's bitmaps in " + bmp.path() +
                " can be read: reinstall the game, or name its data folder in " +
                kDataFolderVariable + ".";
        return false;
    }
    lists_ = std::move(lists);
    damaged_ = std::move(damaged);
    loaded_ = true;
    return true;
}

const QImage& ImageLists::image(ImageRef ref) const {
    static const QImage none;
    const auto& list = lists_[static_cast<std::size_t>(ref.list)];
    // Position 0, a negative one or one past the end returns the shared null image; in a list of
    // three, position 3 is index 2.
    if (ref.position < 1 || ref.position > static_cast<int>(list.size())) return none;
    return list[static_cast<std::size_t>(ref.position - 1)];
}

ImageLists& ImageLists::shared() {
    // A function-local static, built on the first call and shared by every caller after it.
    static ImageLists lists;
    return lists;
}

}  // namespace vaskorr::ui
