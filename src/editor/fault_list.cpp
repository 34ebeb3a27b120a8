// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_list.h"

namespace vaskorr::editor {

FaultList::FaultList(QWidget* parent) : QListWidget(parent) {
    setWordWrap(true);
    // Connecting both signals makes a click on the line that is already current name its cell
    // again, since currentItemChanged alone would stay silent then.
    connect(this, &QListWidget::currentItemChanged, this, &FaultList::chosen);
    connect(this, &QListWidget::itemClicked, this, &FaultList::chosen);
}

void FaultList::setFaults(const std::vector<MapFault>& faults) {
    // The chosen line is remembered by its text because every item is rebuilt below; if two
    // findings read alike, the last of them ends up chosen.
    const QString before = currentItem() ? currentItem()->text() : QString();
    // With signals blocked, clearing and re-choosing lines emits no cellChosen, so a refresh never
    // moves the board.
    QSignalBlocker quiet(this);
    clear();
    faultCount_ = static_cast<int>(faults.size());
    for (const MapFault& fault : faults) {
        auto* item = new QListWidgetItem(QString::fromStdString(describe(fault)), this);
        // Only findings with x >= 0 carry a cell, and chosen() ignores lines without one.
        if (fault.x >= 0) item->setData(Qt::UserRole, QPoint(fault.x, fault.y));
        if (item->text() == before) setCurrentItem(item);
    }
    // The "No fault" line carries no cell, and faultCount_ stays 0.
    if (faults.empty())
        addItem(tr("No fault: the map holds what its mission needs and can be played."));
}

void FaultList::chosen(QListWidgetItem* item) {
    if (!item || !item->data(Qt::UserRole).isValid()) return;
    const QPoint p = item->data(Qt::UserRole).toPoint();
    emit cellChosen({p.x(), p.y()});
}

}  // namespace vaskorr::editor
