// SPDX-License-Identifier: GPL-3.0-or-later
// The mission chooser: the three campaigns with their six missions each (title, objective, blurb
// and what the player achieved), and the ways into a game: play the selected mission, resume its
// automatic save, resume the one of another map, or open a map file. It only asks; the campaign
// flow does what is asked.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "missions/catalogue.h"
#include "missions/progress.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vaskorr::ui {

// Which missions have an automatic save waiting.
struct SavedMissions {
    std::array<bool, kMissionCount> mission{};
    bool otherMap = false;
};

class MissionChooser : public QDialog {
    Q_OBJECT
  public:
    explicit MissionChooser(QWidget* parent = nullptr);

    // Shows the player's record and the saves waiting, keeping the selection.
    void showProgress(const CampaignProgress& progress, const SavedMissions& saved);
    // A line for the player above the list (the progress file could not be read); empty hides it.
    void setNote(const QString& note);
    // Selects the mission at catalogue `index` and shows it.
    void select(int index);
    // The catalogue index of the selected mission, if a mission (not a campaign) is selected.
    std::optional<int> selected() const;

    QTreeWidget* list() const { return list_; }
    QLabel* heading() const { return heading_; }
    QLabel* note() const { return note_; }
    QPushButton* button(const char* name) const;

  signals:
    void playRequested(int index);
    void resumeRequested(int index);  // kOtherMap: the save of a map outside the campaigns
    void openFileRequested();

  public:
    static constexpr int kOtherMap = -1;

  private:
    QTreeWidgetItem* itemOf(int index) const;
    void showSelected();
    void playSelected();
    QPushButton* addButton(const char* caption, const char* name);

    std::vector<MissionInfo> missions_;
    SavedMissions saved_;
    CampaignProgress progress_;
    QLabel* heading_ = nullptr;
    QLabel* note_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* details_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* resume_ = nullptr;
    QPushButton* resumeOther_ = nullptr;
};

// "Won 2, lost 1, best 7 turns" or "Not played yet".
QString recordText(const MissionRecord& record);

}  // namespace vaskorr::ui
