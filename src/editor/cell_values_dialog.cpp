// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_values_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <limits>

namespace vaskorr::editor {

// The dialog holds one spin box per layer, labelled with that layer's name. Each box spans the
// whole i16 range, so every stored value can be shown and typed in as it is. OK accepts and Cancel
// rejects.
CellValuesDialog::CellValuesDialog(CellPos c, const CellValues& values, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Cell (%1, %2)").arg(c.x).arg(c.y));
    auto* form = new QFormLayout(this);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        auto* box = new QSpinBox(this);
        box->setRange(std::numeric_limits<i16>::min(), std::numeric_limits<i16>::max());
        box->setValue(values[static_cast<std::size_t>(layer)]);
        const std::string_view name = maptext::kLayerNames[static_cast<std::size_t>(layer)];
        form->addRow(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), box);
        boxes_[static_cast<std::size_t>(layer)] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// The values are read back in layer order. The range set above keeps each one within i16, so the
// cast loses nothing.
CellValues CellValuesDialog::values() const {
    CellValues v{};
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = static_cast<i16>(boxes_[k]->value());
    return v;
}

}  // namespace vaskorr::editor
