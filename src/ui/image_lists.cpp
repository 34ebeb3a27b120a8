// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_lists.h"

#include <QDir>
#include <QFileInfo>

namespace vaskorr::ui {

QImage keyedImage(const QImage& bitmap) {
    QImage out = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] == kKeyColour) line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool ImageLists::load(const QString& folder, QString& error) {
    std::array<std::vector<QImage>, kImageListCount> lists;
    const QDir bmp(QDir(folder).filePath("bmp"));
    for (const ImageRow& row : imageRows()) {
        const QString name = QString::fromStdString(row.file);
        const QString path = bmp.filePath(name);
        const QString shown = "bmp/" + name;
        if (!QFileInfo(path).isFile()) {
            error = "The bitmap " + shown + " is missing (looked for " + path + ").";
            return false;
        }
        QImage bitmap(path);
        if (bitmap.isNull()) {
            error = "The bitmap " + shown + " cannot be read (" + path + ").";
            return false;
        }
        lists[static_cast<std::size_t>(row.list)].push_back(keyedImage(bitmap));
    }
    lists_ = std::move(lists);
    loaded_ = true;
    return true;
}

const QImage& ImageLists::image(ImageRef ref) const {
    static const QImage none;
    const auto& list = lists_[static_cast<std::size_t>(ref.list)];
    if (ref.position < 1 || ref.position > static_cast<int>(list.size())) return none;
    return list[static_cast<std::size_t>(ref.position - 1)];
}

ImageLists& ImageLists::shared() {
    static ImageLists lists;
    return lists;
}

}  // namespace vaskorr::ui
