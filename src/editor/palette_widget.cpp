// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette_widget.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "cell_painter.h"
#include "drawing_state.h"
#include "image_lists.h"

namespace vaskorr::editor {
namespace {

// One side length serves both the icon pixmap and the list's icon size.
constexpr int kIconPixels = 24;
constexpr int kPaletteWidth = 280;  // the longest names are cut short; their tips hold them whole

// The kind of cell as the board shows it, with floor to its south (where an entry faces).
QIcon kindIcon(const maptext::Glyph& g) {
    // Floor is painted at (1,2), just south of the icon's cell (1,1), so kinds that face their
    // floor are drawn as the board draws them. Only cell (1,1) is then drawn into the 24-pixel
    // picture.
    MapImage map = blankMap(1, 1, 3, 3);
    paintCell(map, {1, 2}, paintOf('.'));
    paintCell(map, {1, 1}, Paint{&g, 1, 1});
    auto s = std::make_unique<GameState>();  // large for the stack
    showMap(*s, map, 1, 1);
    QPixmap picture(kIconPixels, kIconPixels);
    // Black shows wherever the cell's drawing leaves pixels unpainted.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    paintMapCell(painter, *s, {1, 1}, picture.rect());
    return QIcon(picture);
}

QSpinBox* styleBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    // Styles run from 1 to kStyleCount.
    box->setRange(1, kStyleCount);
    box->setToolTip(PaletteWidget::tr("Style of new cells; cells already of the kind keep theirs"));
    return box;
}

}  // namespace

PaletteWidget::PaletteWidget(QWidget* parent)
    : QWidget(parent),
      kinds_(new QListWidget(this)),
      floorStyle_(styleBox(this)),
      wallStyle_(styleBox(this)) {
    for (const maptext::Glyph& g : maptext::glyphs()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(QChar(g.ch), g.meaning));
        // The legend character is kept in UserRole; paint() and choose() look it up there, not by
        // row.
        item->setData(Qt::UserRole, QChar(g.ch));
        item->setToolTip(QString::fromUtf8(g.meaning));
        // Without loaded art, the list shows text only.
        if (ui::ImageLists::shared().loaded()) item->setIcon(kindIcon(g));
        kinds_->addItem(item);
    }
    kinds_->setIconSize({kIconPixels, kIconPixels});
    kinds_->setMinimumWidth(kPaletteWidth);
    auto* styles = new QFormLayout;
    styles->addRow(tr("Floor style"), floorStyle_);
    styles->addRow(tr("Wall style"), wallStyle_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds_);
    layout->addLayout(styles);
    // Any change of kind or of either style announces the whole paint again.
    connect(kinds_, &QListWidget::currentRowChanged, this, &PaletteWidget::announce);
    connect(floorStyle_, &QSpinBox::valueChanged, this, &PaletteWidget::announce);
    connect(wallStyle_, &QSpinBox::valueChanged, this, &PaletteWidget::announce);
    // This makes floor the first kind chosen.
    choose('.');
}

Paint PaletteWidget::paint() const {
    const QListWidgetItem* item = kinds_->currentItem();
    // With no current line, the kind falls back to floor '.'.
    const char ch = item ? static_cast<char>(item->data(Qt::UserRole).toChar().toLatin1()) : '.';
    return paintOf(ch, static_cast<i16>(floorStyle_->value()),
                   static_cast<i16>(wallStyle_->value()));
}

void PaletteWidget::choose(char ch) {
    // If no line has `ch`, the choice stays as it was; if several have it, the last one wins.
    for (int row = 0; row < kinds_->count(); ++row)
        if (kinds_->item(row)->data(Qt::UserRole).toChar() == QChar(ch)) kinds_->setCurrentRow(row);
}

void PaletteWidget::announce() {
    emit paintChanged(paint());
}

}  // namespace vaskorr::editor
