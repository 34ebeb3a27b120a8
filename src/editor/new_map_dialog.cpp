// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_map_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "state/types.h"

namespace vaskorr::editor {
namespace {

// The view needs a used area of at least 27 x 13 cells; the grid holds 51 x 51.
constexpr int kMinWidth = 27, kMinHeight = 13;

// The range is set before the value. QSpinBox's default range is 0 to 99, so a value outside it
// would be clamped if set first.
QSpinBox* spinBox(int low, int high, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

}  // namespace

// Defaults are mission 1 of 1 to 6, width 36 of 27 to kGridSize, and height 30 of 13 to kGridSize.
NewMapDialog::NewMapDialog(QWidget* parent)
    : QDialog(parent),
      campaign_(new QComboBox(this)),
      mission_(spinBox(1, 6, 1, this)),
      width_(spinBox(kMinWidth, kGridSize, 36, this)),
      height_(spinBox(kMinHeight, kGridSize, 30, this)) {
    setWindowTitle(tr("New Map"));
    // The order matters: campaign() returns index + 1, so KESH is 1, TORVAK 2 and VALDREN 3.
    campaign_->addItems(
        {QStringLiteral("KESH"), QStringLiteral("TORVAK"), QStringLiteral("VALDREN")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Creating the form with this as parent makes it the dialog's layout.
    auto* form = new QFormLayout(this);
    form->addRow(tr("Campaign"), campaign_);
    form->addRow(tr("Mission"), mission_);
    form->addRow(tr("Width (cells)"), width_);
    form->addRow(tr("Height (cells)"), height_);
    form->addRow(buttons);
}

int NewMapDialog::campaign() const {
    // The combo box always holds three names, so the result is 1 to 3 once one is current.
    return campaign_->currentIndex() + 1;
}
int NewMapDialog::mission() const {
    return mission_->value();
}
int NewMapDialog::width() const {
    return width_->value();
}
int NewMapDialog::height() const {
    return height_->value();
}

}  // namespace vaskorr::editor
