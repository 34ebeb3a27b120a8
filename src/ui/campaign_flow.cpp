// SPDX-License-Identifier: GPL-3.0-or-later
#include "campaign_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTreeWidget>

#include "board/shot_dice.h"
#include "event_log.h"
#include "main_window.h"
#include "mission_chooser.h"
#include "state/types.h"
#include "turn/saved_games.h"
#include "turn/startup.h"
#include "user_files.h"

namespace vaskorr::ui {
namespace {

bool sameFile(const std::string& a, const QString& b) {
    // canonicalFilePath is empty for a file that does not exist. The empty check stops two missing
    // files from counting as the same.
    const QString first = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

SavedMissions savedMissions() {
    // One flag per shipped mission's autosave, plus otherMap for the save of a map from elsewhere
    // (the nullopt slot).
    SavedMissions saved;
    for (int k = 0; k < kMissionCount; ++k)
        saved.mission[static_cast<std::size_t>(k)] = QFile::exists(autosavePath(k));
    saved.otherMap = QFile::exists(autosavePath(std::nullopt));
    return saved;
}

}  // namespace

// The QObject parent ties this object's life to the window. Progress is read once, here.
CampaignFlow::CampaignFlow(MainWindow& window) : QObject(&window), window_(window) {
    ProgressLoad load = loadProgress();
    progress_ = load.progress;
    progressNote_ = load.note;
}

QString CampaignFlow::shippedMapPath(int index) const {
    // For example, a mission code "X" gives <programFolder>/maps/X.map.
    return QDir(window_.platform().programFolder())
        .filePath("maps/" + QString::fromStdString(missionCodeAt(index)) + ".map");
}

// The shipped mission whose map is open: only the map file the game brings counts, not a copy
// of it elsewhere nor another map numbered alike.
std::optional<int> CampaignFlow::openShippedMission() const {
    const GameState& s = window_.game().s;
    const int index = missionIndex(s.mission.campaign, s.mission.number);
    // missionIndex is negative when the campaign and number name no shipped mission.
    if (index < 0 || s.board.mapName.empty()) return std::nullopt;
    if (!sameFile(s.board.mapName, shippedMapPath(index))) return std::nullopt;
    return index;
}

bool CampaignFlow::missionUnderWay() const {
    const Game& g = window_.game();
    // Under way means a map is open and it has no result yet.
    return !g.s.board.mapName.empty() && !g.missionResult;
}

void CampaignFlow::showChooser(std::optional<int> select) {
    // The chooser and its connections are made once, on first use.
    if (!chooser_) {
        chooser_ = new MissionChooser(&window_);
        connect(chooser_, &MissionChooser::playRequested, this, &CampaignFlow::playMission);
        connect(chooser_, &MissionChooser::resumeRequested, this, &CampaignFlow::resumeMission);
        connect(chooser_, &MissionChooser::openFileRequested, this, &CampaignFlow::openMapFile);
    }
    chooser_->showProgress(progress_, savedMissions());
    chooser_->setNote(progressNote_);
    // The selection falls back in order: the given index, the open shipped mission if under way,
    // the last one chosen, the first not yet won, then 0.
    if (!select) select = missionUnderWay() ? openShippedMission() : std::nullopt;
    if (!select) select = lastChosen_;
    if (!select) select = firstNotWon(progress_);
    chooser_->select(select.value_or(0));
    chooser_->open();
    chooser_->raise();
    chooser_->activateWindow();
    chooser_->list()->setFocus();
}

void CampaignFlow::afterHandler() {
    const Game& g = window_.game();
    // An ended game with no result is left alone, and only a game still going is autosaved.
    if (g.ended && g.missionResult)
        finishMission();
    else if (!g.ended)
        autosaveAtMarinePhase();
}

void CampaignFlow::finishMission() {
    Game& g = window_.game();
    const int result = *g.missionResult;
    // nullopt here means a map from elsewhere, whose own autosave slot is removed in the next
    // step.
    const std::optional<int> index = openShippedMission();
    // The save of an ended mission goes, so that resuming cannot undo its end.
    QFile::remove(autosavePath(index));
    autosavedMap_.clear();
    // Progress is recorded and stored only for shipped missions. A failure to store it is reported
    // once.
    if (index) {
        recordResult(progress_, *index, result, g.s.turn.turnCount);
        QString error;
        if (!storeProgress(progress_, error)) tellPlayerOnce(progressFailureSaid_, error);
    }
    if (window_.platform().stopping()) return;  // the window is closing anyway
    leaveEndedMission(g);
    window_.eventLog()->restart();  // the next mission's log starts clean
    // After a shipped mission the chooser selects what missionAfter gives for the result, and
    // otherwise the last mission chosen.
    showChooser(index ? std::optional<int>(missionAfter(progress_, *index, result)) : lastChosen_);
}

void CampaignFlow::autosaveAtMarinePhase() {
    const GameState& s = window_.game().s;
    // Saves only in the marine phase once the squads are placed.
    if (s.board.mapName.empty() || s.turn.placingMarines || s.turn.stage != GameStage::Marine)
        return;
    // At most one autosave per map and turn, however many handlers run in that phase.
    if (s.board.mapName == autosavedMap_ && s.turn.turnCount == autosavedTurn_) return;
    autosavedMap_ = s.board.mapName;
    autosavedTurn_ = s.turn.turnCount;
    saveMissionUnderWay();
}

// A save that fails is tried again at the next marine phase, but said only the first time.
bool CampaignFlow::saveMissionUnderWay() {
    const Game& g = window_.game();
    // No save is made while the game waits for an overkill pick.
    if (!missionUnderWay() || awaitingOverkillPick(g.s)) return false;
    QString error;
    if (ensureUserFolder(error)) {
        std::string why;
        if (writeSaveFile(g, autosavePath(openShippedMission()).toStdString(), why)) return true;
        error = QString::fromStdString(why);
    }
    // The same flag is kept for the object's life, so the failure message is shown once.
    tellPlayerOnce(autosaveFailureSaid_,
                   QString("Missions cannot be saved automatically: %1 Nothing of the game in "
                           "progress is lost, but it cannot be resumed after you leave.")
                       .arg(error));
    return false;
}

void CampaignFlow::windowClosing(bool midHandler) {
    if (!missionUnderWay()) return;
    // In the middle of a handler no new save is written, and only an autosave already on disk is
    // reported.
    const bool saved =
        midHandler ? QFile::exists(autosavePath(openShippedMission())) : saveMissionUnderWay();
    if (saved) tellPlayer(kMissionSavedText);
}

// A mission under way that the player leaves for another is saved first, so Resume finds it.
void CampaignFlow::keepOpenMissionForResume() {
    if (missionUnderWay() && !window_.game().ended) saveMissionUnderWay();
    // Clearing the remembered map lets the next mission opened autosave at its first marine phase,
    // even on the same map and turn.
    autosavedMap_.clear();
}

void CampaignFlow::showChooserIfNoMission() {
    if (window_.game().s.board.mapName.empty()) showChooser();
}

void CampaignFlow::playMission(int index) {
    lastChosen_ = index;
    keepOpenMissionForResume();
    // Asks first only when this mission has a save. Answering No keeps the chooser open and
    // changes nothing.
    if (QFile::exists(autosavePath(index)) &&
        !askPlayer("This mission has a game saved part way. Starting it afresh replaces that save "
                   "at the first turn. Start afresh?"))
        return;
    chooser_->hide();
    const std::string path = shippedMapPath(index).toStdString();
    window_.runOpening([&path](Game& g) { return loadMission(g, path); });
    // When the opening left no map open, the chooser comes back.
    showChooserIfNoMission();
}

void CampaignFlow::resumeMission(int index) {
    const std::optional<int> slot =
        index == MissionChooser::kOtherMap ? std::nullopt : std::optional<int>(index);
    if (slot) lastChosen_ = slot;
    // The open mission is kept first, unless it is in the very slot being resumed.
    if (openShippedMission() != slot) keepOpenMissionForResume();
    chooser_->hide();
    const std::string path = autosavePath(slot).toStdString();
    if (window_.runOpening([&path](Game& g) { return restoreGame(g, path); })) {
        // The restored map and turn are remembered, so that turn is not saved again at once.
        autosavedMap_ = window_.game().s.board.mapName;
        autosavedTurn_ = window_.game().s.turn.turnCount;
    }
    showChooserIfNoMission();
}

void CampaignFlow::openMapFile() {
    keepOpenMissionForResume();
    if (chooser_) chooser_->hide();  // from the menu, it may not have been made yet
    window_.runOpening(openMapFromMenu);
    showChooserIfNoMission();
}

// A box of the window's own; tests answer it as they answer the game's boxes.
int CampaignFlow::runBox(QMessageBox::Icon icon, const QString& text,
                         QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, kMapErrorTitle, text, buttons, &window_);
    // The platform's runBox hook, when set, answers in place of exec.
    return window_.platform().runBox ? window_.platform().runBox(box) : box.exec();
}

void CampaignFlow::tellPlayer(const QString& text) {
    runBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void CampaignFlow::tellPlayerOnce(bool& said, const QString& text) {
    // said is set before the box is shown, so one failure never shows a second box.
    if (said) return;
    said = true;
    tellPlayer(text);
}

bool CampaignFlow::askPlayer(const QString& text) {
    // Only Yes counts. No, or closing the box, gives false.
    return runBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace vaskorr::ui
