// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_box.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "version.h"

namespace vaskorr::ui {
namespace {

constexpr int kPictureZoom = 3;

// A board bitmap with its magenta key made transparent, enlarged with hard pixel edges.
QPixmap boardPicture(const QString& file) {
    // A missing or unreadable file gives an empty pixmap, and the label shows no picture.
    QImage image(file);
    if (image.isNull()) return {};
    // ARGB32 lets each pixel hold an alpha value, which the transparent key needs.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Only exact magenta matches. qRgb has full alpha, as an opaque bitmap's pixels do after
    // conversion.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 255)) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    // FastTransformation copies each pixel into a hard-edged 3 x 3 block, so a 20 x 20 bitmap
    // becomes 60 x 60.
    return QPixmap::fromImage(
        image.scaled(image.size() * kPictureZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

QString versionText() {
    // The version is joined to the text when the program is compiled.
    return QStringLiteral("Version " VASKORR_VERSION);
}

AboutBox::AboutBox(const QString& programFolder, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About Vaskorr");
    // The box deletes itself once closed, including by the OK button, so a caller must not use its
    // pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    // The bitmap path is the program folder with "/bmp/smans.bmp" added.
    picture->setPixmap(boardPicture(programFolder + "/bmp/smans.bmp"));
    layout->addWidget(picture, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    auto* title = new QLabel("<b>Vaskorr-SP</b>", this);
    title->setObjectName("lblTitle");
    QFont big = title->font();
    // The title is 6 points larger than the label's default font.
    big.setPointSize(big.pointSize() + 6);
    title->setFont(big);
    text->addWidget(title);
    auto* version = new QLabel(versionText(), this);
    version->setObjectName("lblVersion");
    text->addWidget(version);
    auto* credits = new QLabel(
        "A single-player tactical game of marines and Skarrid\n"
        "aboard a derelict vessel.\n\n"
        "Rules, maps, art and sound made for this game.\n"
        "Built with Qt.",
        this);
    credits->setObjectName("lblDescription");
    text->addWidget(credits);
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    text->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(text);
}

}  // namespace vaskorr::ui
