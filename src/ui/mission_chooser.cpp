// SPDX-License-Identifier: GPL-3.0-or-later
#include "mission_chooser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vaskorr::ui {
namespace {

// Mission rows store their catalogue index under this role; campaign rows have none, which is how
// selected() tells them apart.
constexpr int kIndexRole = Qt::UserRole;

enum Column { kTitleColumn, kObjectiveColumn, kRecordColumn };

QString campaignSummary(const CampaignProgress& progress, int campaign) {
    // Counts missions won at least once. With 3 wins it reads "3 of <kMissionsPerCampaign> won";
    // only when all are won does it read "Campaign done".
    int won = 0;
    for (int number = 1; number <= kMissionsPerCampaign; ++number)
        if (progress.missions[static_cast<std::size_t>(missionIndex(campaign, number))].won > 0)
            ++won;
    return won == kMissionsPerCampaign ? QString("Campaign done")
                                       : QString("%1 of %2 won").arg(won).arg(kMissionsPerCampaign);
}

QString headingText(const CampaignProgress& progress) {
    if (allMissionsWon(progress))
        return "All three campaigns are done: every mission is won. Play any of them again.";
    return "Choose a mission. Each campaign's missions are best played in order.";
}

}  // namespace

// Parts are joined, then the first letter is raised, so "won 2, lost 1" becomes "Won 2, lost 1".
QString recordText(const MissionRecord& record) {
    if (!record.played()) return "Not played yet";
    QStringList parts;
    if (record.won > 0) parts << QString("won %1").arg(record.won);
    if (record.lost > 0) parts << QString("lost %1").arg(record.lost);
    if (record.drawn > 0) parts << QString("drawn %1").arg(record.drawn);
    if (record.bestTurns > 0)
        parts << QString("best %1 turn%2")
                     .arg(record.bestTurns)
                     .arg(record.bestTurns == 1 ? "" : "s");
    QString text = parts.join(", ");
    text[0] = text[0].toUpper();
    return text;
}

// Builds the tree once from a copy of the catalogue. The Achieved column and the heading stay
// blank until showProgress fills them.
MissionChooser::MissionChooser(QWidget* parent) : QDialog(parent), missions_(missionCatalogue()) {
    setObjectName("frmMissions");
    setWindowTitle("Missions");
    setMinimumSize(720, 520);

    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName("lblMissionsHeading");
    heading_->setWordWrap(true);
    layout->addWidget(heading_);
    note_ = new QLabel(this);
    note_->setObjectName("lblMissionsNote");
    note_->setWordWrap(true);
    note_->setStyleSheet("color: #b03000;");
    note_->hide();
    layout->addWidget(note_);

    list_ = new QTreeWidget(this);
    list_->setObjectName("lstMissions");
    list_->setColumnCount(3);
    list_->setHeaderLabels({"Mission", "Objective", "Achieved"});
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setAllColumnsShowFocus(true);
    // Top-level rows go in campaign order and children in mission-number order. itemOf and
    // showProgress find items by these positions.
    for (int campaign = 1; campaign <= kCampaignCount; ++campaign) {
        auto* group = new QTreeWidgetItem(list_, {QString::fromStdString(campaignName(campaign))});
        // Campaign rows are enabled but not selectable, so only missions can become current.
        group->setFlags(Qt::ItemIsEnabled);
        QFont bold = group->font(kTitleColumn);
        bold.setBold(true);
        group->setFont(kTitleColumn, bold);
        for (int number = 1; number <= kMissionsPerCampaign; ++number) {
            const int index = missionIndex(campaign, number);
            const MissionInfo& m = missions_[static_cast<std::size_t>(index)];
            auto* item = new QTreeWidgetItem(
                group, {QString("%1. %2").arg(number).arg(QString::fromStdString(m.title)),
                        QString::fromStdString(m.objective)});
            item->setData(kTitleColumn, kIndexRole, index);
            item->setToolTip(kTitleColumn, QString::fromStdString(m.blurb));
        }
    }
    list_->expandAll();
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list_, 1);

    details_ = new QLabel(this);
    details_->setObjectName("lblMissionDetails");
    details_->setWordWrap(true);
    details_->setMinimumHeight(60);
    details_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(details_);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    play_ = addButton("&Play", "btnPlay");
    resume_ = addButton("&Resume", "btnResume");
    resumeOther_ = addButton("Resume &Other Map", "btnResumeOther");
    QPushButton* open = addButton("Open Map &File...", "btnOpenMap");
    QPushButton* close = addButton("Close", "btnClose");
    // Play and the two resume buttons sit on the left; open and close are pushed right by the
    // stretch.
    for (QPushButton* b : {play_, resume_, resumeOther_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(close);
    play_->setToolTip("Start the selected mission from its briefing (Enter, or a double click)");
    resume_->setToolTip("Go on with the selected mission where it was left");
    resumeOther_->setToolTip("Go on with the map opened from another file where it was left");
    open->setToolTip("Open a map from a file of your choice");

    // Each change of current item refreshes the details and the enabled state of Play and Resume.
    connect(list_, &QTreeWidget::currentItemChanged, this, &MissionChooser::showSelected);
    // Enter and a double click both activate the item.
    connect(list_, &QTreeWidget::itemActivated, this, &MissionChooser::playSelected);
    connect(play_, &QPushButton::clicked, this, &MissionChooser::playSelected);
    // On a campaign row nothing is emitted; the button is disabled there anyway.
    connect(resume_, &QPushButton::clicked, this, [this] {
        if (const std::optional<int> index = selected()) emit resumeRequested(*index);
    });
    connect(resumeOther_, &QPushButton::clicked, this, [this] { emit resumeRequested(kOtherMap); });
    connect(open, &QPushButton::clicked, this, &MissionChooser::openFileRequested);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Selects the first mission of the first campaign and sets the buttons' first enabled state.
    select(0);
}

// The dialog is the parent, so it owns the button even before a layout takes it.
QPushButton* MissionChooser::addButton(const char* caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Enter belongs to the list (it plays the selected mission), never to a default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QPushButton* MissionChooser::button(const char* name) const {
    // Looks the button up by object name; an unknown name gives a null pointer.
    return findChild<QPushButton*>(name);
}

// Items are updated in place rather than rebuilt, so the current selection survives. The copies of
// progress and saves feed later calls to showSelected.
void MissionChooser::showProgress(const CampaignProgress& progress, const SavedMissions& saved) {
    progress_ = progress;
    saved_ = saved;
    heading_->setText(headingText(progress));
    for (int campaign = 1; campaign <= kCampaignCount; ++campaign) {
        QTreeWidgetItem* group = list_->topLevelItem(campaign - 1);
        group->setText(kRecordColumn, campaignSummary(progress, campaign));
        for (int k = 0; k < group->childCount(); ++k) {
            QTreeWidgetItem* item = group->child(k);
            // The index comes from the item's stored role, not its position in the campaign.
            const auto index =
                static_cast<std::size_t>(item->data(kTitleColumn, kIndexRole).toInt());
            QString record = recordText(progress.missions[index]);
            if (saved.mission[index]) record += " (saved)";
            item->setText(kRecordColumn, record);
        }
    }
    // Resume Other Map is shown only when such a save exists.
    resumeOther_->setVisible(saved.otherMap);
    // Refreshes the details and Resume for the kept selection against the new saves.
    showSelected();
}

void MissionChooser::setNote(const QString& note) {
    note_->setText(note);
    // An empty note hides the label, so it takes no room in the layout.
    note_->setVisible(!note.isEmpty());
}

QTreeWidgetItem* MissionChooser::itemOf(int index) const {
    if (index < 0 || index >= kMissionCount) return nullptr;
    // Row = index / kMissionsPerCampaign, child = remainder. For example, with six missions per
    // campaign, index 8 is the second campaign's row 1, child 2.
    QTreeWidgetItem* group = list_->topLevelItem(index / kMissionsPerCampaign);
    return group ? group->child(index % kMissionsPerCampaign) : nullptr;
}

void MissionChooser::select(int index) {
    // An out-of-range index leaves the selection as it was, but the details are still refreshed.
    if (QTreeWidgetItem* item = itemOf(index)) {
        list_->setCurrentItem(item);
        list_->scrollToItem(item);
    }
    showSelected();
}

std::optional<int> MissionChooser::selected() const {
    const QTreeWidgetItem* item = list_->currentItem();
    // A campaign row, or no current item, gives no index.
    if (!item || !item->data(kTitleColumn, kIndexRole).isValid()) return std::nullopt;
    return item->data(kTitleColumn, kIndexRole).toInt();
}

void MissionChooser::showSelected() {
    const std::optional<int> index = selected();
    play_->setEnabled(index.has_value());
    // Resume needs both a selected mission and a waiting automatic save for it.
    resume_->setEnabled(index && saved_.mission[static_cast<std::size_t>(*index)]);
    if (!index) {
        details_->clear();
        return;
    }
    const MissionInfo& m = missions_[static_cast<std::size_t>(*index)];
    // Title, blurb and objective are HTML-escaped because the label renders rich text.
    details_->setText(QString("<b>%1 %2: %3</b><br>%4<br>Objective: %5<br>%6")
                          .arg(QString::fromStdString(m.campaignName))
                          .arg(m.number)
                          .arg(QString::fromStdString(m.title).toHtmlEscaped(),
                               QString::fromStdString(m.blurb).toHtmlEscaped(),
                               QString::fromStdString(m.objective).toHtmlEscaped(),
                               recordText(progress_.missions[static_cast<std::size_t>(*index)])));
}

void MissionChooser::playSelected() {
    // Activating a campaign row emits nothing.
    if (const std::optional<int> index = selected()) emit playRequested(*index);
}

}  // namespace vaskorr::ui
