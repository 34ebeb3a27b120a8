// SPDX-License-Identifier: GPL-3.0-or-later
// The campaigns around the missions in the window: the mission chooser at start, from the menu and
// after every mission; the player's record of results; the automatic save of the mission under way
// at the start of each marine phase and when the window closes, and its resumption.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "mission_chooser.h"
#include "missions/progress.h"

namespace vaskorr::ui {

class MainWindow;

inline constexpr const char* kMissionSavedText =
    "Your mission is saved; resume it from the mission chooser";

class CampaignFlow : public QObject {
    Q_OBJECT
  public:
    // Reads the player's record from the user's data folder.
    explicit CampaignFlow(MainWindow& window);

    // Shows the chooser with the mission at catalogue `select` selected, else the open mission's,
    // the last one chosen or the first not yet won.
    void showChooser(std::optional<int> select = std::nullopt);

    // After every handler of the window: a mission that has just ended goes into the record and
    // gives way to the chooser; the start of a marine phase is saved.
    void afterHandler();

    // The window is closing. A mission under way is saved (when the close came in the middle of
    // a handler, `midHandler`, its half-done state is not: the save of the turn's start stands)
    // and the player is told so.
    void windowClosing(bool midHandler);

    // Game > Open and the chooser's "Open Map File...": the mission under way is kept for Resume
    // first, as when another mission is chosen.
    void openMapFile();

    MissionChooser* chooser() const { return chooser_; }
    const CampaignProgress& progress() const { return progress_; }

  private:
    QString shippedMapPath(int index) const;
    std::optional<int> openShippedMission() const;
    bool missionUnderWay() const;
    void finishMission();
    void autosaveAtMarinePhase();
    bool saveMissionUnderWay();
    void playMission(int index);
    void resumeMission(int index);
    void keepOpenMissionForResume();
    void showChooserIfNoMission();
    int runBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);
    void tellPlayer(const QString& text);
    void tellPlayerOnce(bool& said, const QString& text);
    bool askPlayer(const QString& text);

    MainWindow& window_;
    QPointer<MissionChooser> chooser_;
    CampaignProgress progress_;
    QString progressNote_;
    std::optional<int> lastChosen_;
    std::string autosavedMap_;  // the map and turn of the last automatic save
    int autosavedTurn_ = -1;
    // A save or the record that cannot be written is said once, not at every turn or mission.
    bool autosaveFailureSaid_ = false;
    bool progressFailureSaid_ = false;
};

}  // namespace vaskorr::ui
