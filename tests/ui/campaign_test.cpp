// SPDX-License-Identifier: GPL-3.0-or-later
// The campaigns in the window: the mission chooser, the record of results kept between runs, the
// way on after a mission's report, and the automatic save that Resume brings back.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "board/report.h"
#include "campaign_flow.h"
#include "control_panel_widget.h"
#include "event_log.h"
#include "mission_chooser.h"
#include "report_window.h"
#include "state/save_file.h"
#include "ui_fixture.h"
#include "user_files.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

// Ends the open mission with `result` after `turns` turns, the report answered with Continue.
void endMissionAfter(WindowUnderTest& w, int result, int turns) {
    // The report hook answers at once by activating the Continue link, so endMission goes on
    // without waiting for a player.
    w.window->platform().runReport = [](ReportWindow& report) {
        emit report.label("lblContinue")->linkActivated("#");
    };
    w.window->run([result, turns](Game& g) {
        // The turn count is set before the end so the record sees `turns` as the mission's length,
        // e.g. 7 gives "best 7 turns".
        g.s.turn.turnCount = static_cast<i16>(turns);
        endMission(g, result);
    });
}

MissionChooser* openChooser(WindowUnderTest& w) {
    // The chooser is shown first; the pointer returned belongs to the campaign flow.
    w.window->campaign()->showChooser();
    return w.window->campaign()->chooser();
}

// A line in the event log, as the game would tell it.
void tellOfSomething(WindowUnderTest& w) {
    // A Door event fed in through the platform as the game would, so the log has a line before
    // each check that it was cleared.
    GameEvent door;
    door.kind = EventKind::Door;
    door.text = "Door opened";
    door.turn = 2;
    door.stage = GameStage::Marine;
    w.window->platform().gameEvent(door);
}

void writeUserFile(const QString& path, const QByteArray& bytes) {
    // The data folder is made first; a failing QVERIFY here only returns from this helper, not
    // from the test.
    QVERIFY(QDir().mkpath(userFolder()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class CampaignTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void chooserListsTheEighteenMissions();
    void enterOpensTheSelectedMission();
    void continueAfterTheReportGoesOnInTheCampaign_data();
    void continueAfterTheReportGoesOnInTheCampaign();
    void progressSurvivesARestart();
    void winningTheLastMissingMissionEndsTheCampaigns();
    void closingDuringAMissionLeavesASaveThatResumes();
    void anEndedMissionLeavesNoSave();
    void aCopyOfAShippedMapCountsForNothingAndHasTheOtherSlot();
    void aDamagedSaveIsRefusedAndTheMissionStays();
    void theEventLogStartsAfreshWithEachGameOpened();
    void damagedProgressStartsEmptyWithANote_data();
    void damagedProgressStartsEmptyWithANote();
    void unwritableFilesAreSaidOnceNotFatal_data();
    void unwritableFilesAreSaidOnceNotFatal();
};

void CampaignTest::initTestCase() {
    // A data folder of this run alone, under the test folders Qt keeps apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(
        QString("ui_campaign_tests-%1").arg(QCoreApplication::applicationPid()));
}

void CampaignTest::init() {
    // Runs before every test: removing a plain file covers the unwritable-folder rows,
    // removeRecursively the normal folder, so each test starts with no record and no saves.
    QFile::remove(userFolder());  // a test may leave a file in the folder's place
    QDir(userFolder()).removeRecursively();
}

void CampaignTest::cleanupTestCase() {
    // Leaves no data folder behind after the last test.
    init();
}

void CampaignTest::chooserListsTheEighteenMissions() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    MissionChooser* chooser = openChooser(w);
    QVERIFY(chooser && chooser->isVisible());
    QTreeWidget* list = chooser->list();
    // Three campaigns of six missions each, with the title in column 0, a second text in column 1
    // and the record in column 2.
    QCOMPARE(list->topLevelItemCount(), 3);
    const QStringList campaigns{"KESH", "TORVAK", "VALDREN"};
    QStringList titles;
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(list->topLevelItem(c)->text(0), campaigns[c]);
        QCOMPARE(list->topLevelItem(c)->childCount(), 6);
        for (int m = 0; m < 6; ++m) {
            const QTreeWidgetItem* item = list->topLevelItem(c)->child(m);
            QVERIFY2(item->text(0).size() > 4 && !item->text(1).isEmpty(),
                     qPrintable(item->text(0)));
            QCOMPARE(item->text(2), QString("Not played yet"));
            titles << item->text(0);
        }
    }
    QCOMPARE(titles.size(), 18);
    QCOMPARE(titles.front(), QString("1. The South Chamber"));
    QCOMPARE(list->topLevelItem(0)->child(0)->text(1), QString("FLAME SOUTH ROOM"));
    QCOMPARE(titles.back(), QString("6. Atmosphere Plant Veyle"));
    // The first is selected, with its blurb; nothing is saved, so nothing resumes.
    QCOMPARE(chooser->selected(), std::optional<int>(0));
    QVERIFY(chooser->findChild<QLabel*>("lblMissionDetails")
                ->text()
                .contains("Burn out the brood chamber in the south."));
    // Nothing saved: Resume is disabled and the other-slot Resume is not shown at all.
    QVERIFY(!chooser->button("btnResume")->isEnabled());
    QVERIFY(chooser->button("btnResumeOther")->isHidden());
    QVERIFY(!chooser->heading()->text().contains("done"));
}

void CampaignTest::enterOpensTheSelectedMission() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    MissionChooser* chooser = openChooser(w);
    chooser->select(0);
    // Exactly one playRequested proves Enter in the list opens the mission once and no default
    // button fires as well.
    QSignalSpy plays(chooser, &MissionChooser::playRequested);
    QTest::keyClick(chooser->list(), Qt::Key_Return);
    QCOMPARE(plays.count(), 1);  // the list's Enter alone, no default button besides
    // Compared as canonical paths so differently written paths to the same map still match.
    QCOMPARE(
        QFileInfo(QString::fromStdString(w.window->game().s.board.mapName)).canonicalFilePath(),
        QFileInfo(QString::fromStdString(folder.keshMap())).canonicalFilePath());
    // A mission opened afresh starts with marine placement.
    QVERIFY(w.window->game().s.turn.placingMarines);
    QVERIFY(!chooser->isVisible());
}

void CampaignTest::continueAfterTheReportGoesOnInTheCampaign_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("record");
    // A win or a draw moves the selection on to mission 1; a loss keeps mission 0 selected to try
    // again.
    QTest::newRow("won: the next") << int(kResultCompleted) << 1 << "Won 1, best 7 turns";
    QTest::newRow("drawn: the next") << int(kResultDraw) << 1 << "Drawn 1";
    QTest::newRow("lost: the same") << int(kResultFailed) << 0 << "Lost 1";
}

void CampaignTest::continueAfterTheReportGoesOnInTheCampaign() {
    QFETCH(int, result);
    QFETCH(int, selected);
    QFETCH(QString, record);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    endMissionAfter(w, result, 7);
    // The mission is over, not the program: the window is back at the empty board with the chooser.
    QVERIFY(w.window->isVisible());
    QVERIFY(!w.window->game().ended);
    // The board is emptied after the report rather than the program ending.
    QVERIFY(w.window->game().s.board.mapName.empty());
    MissionChooser* chooser = w.window->campaign()->chooser();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->selected(), std::optional<int>(selected));
    QCOMPARE(chooser->list()->topLevelItem(0)->child(0)->text(2), record);
}

void CampaignTest::progressSurvivesARestart() {
    ProgramFolder folder;
    {
        WindowUnderTest w(folder);
        for (int turns : {9, 6, 8}) {
            w.openKesh(folder);
            w.beginMission();
            endMissionAfter(w, kResultCompleted, turns);
        }
        w.openKesh(folder);
        w.beginMission();
        endMissionAfter(w, kResultFailed, 3);
    }
    WindowUnderTest restarted(folder);
    const MissionRecord& kesh1 = restarted.window->campaign()->progress().missions[0];
    QCOMPARE(kesh1.won, 3);
    QCOMPARE(kesh1.lost, 1);
    // Best turns is the fewest of the wins: of 9, 6 and 8, it is 6; the later loss does not change
    // it.
    QCOMPARE(kesh1.bestTurns, 6);
    MissionChooser* chooser = openChooser(restarted);
    QCOMPARE(chooser->list()->topLevelItem(0)->child(0)->text(2),
             QString("Won 3, lost 1, best 6 turns"));
    // The campaign line counts missions won at least once, so three wins of one mission is still
    // 1.
    QCOMPARE(chooser->list()->topLevelItem(0)->text(2), QString("1 of 6 won"));
}

void CampaignTest::winningTheLastMissingMissionEndsTheCampaigns() {
    QByteArray text = "vaskorr-progress 1\n";
    // Writes a won line for every mission except Kesh 1 (campaign 1, number 1), leaving it as the
    // only one not yet won.
    for (int campaign = 1; campaign <= 3; ++campaign)
        for (int number = campaign == 1 ? 2 : 1; number <= 6; ++number)
            text += QString("mission %1%2 won 1 lost 0 drawn 0 best 10\n")
                        .arg(campaign)
                        .arg(number)
                        .toUtf8();
    writeUserFile(progressPath(), text);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    QVERIFY(!openChooser(w)->heading()->text().contains("All three campaigns are done"));
    // Hidden so the mission can be opened directly and the chooser shown afresh after the report.
    w.window->campaign()->chooser()->hide();
    w.openKesh(folder);
    w.beginMission();
    endMissionAfter(w, kResultCompleted, 4);
    QVERIFY(w.window->campaign()->chooser()->heading()->text().contains(
        "All three campaigns are done"));
}

void CampaignTest::closingDuringAMissionLeavesASaveThatResumes() {
    ProgramFolder folder;
    std::vector<std::uint8_t> left;
    {
        WindowUnderTest w(folder);
        w.openKesh(folder);
        w.beginMission();
        // Something of the turn after its automatic save: the close must keep it too.
        w.window->run([](Game& g) { g.s.turn.commandPoints = 2; });
        left = saveBytes(w.window->game());
        w.window->close();
        QVERIFY(!w.window->isVisible());
        // The close says once that the mission was saved.
        QCOMPARE(w.boxes.count(kMissionSavedText), 1);
    }
    QVERIFY(QFile::exists(autosavePath(0)));
    WindowUnderTest restarted(folder);
    MissionChooser* chooser = openChooser(restarted);
    // The record of an unplayed mission shows that a save waits for it.
    QCOMPARE(chooser->list()->topLevelItem(0)->child(0)->text(2),
             QString("Not played yet (saved)"));
    QVERIFY(chooser->button("btnResume")->isEnabled());
    // Resume is offered only for the mission that has a save.
    chooser->select(1);
    QVERIFY(!chooser->button("btnResume")->isEnabled());
    chooser->select(0);
    // Playing it afresh would replace the save: the player is asked, and a "no" keeps it.
    QTest::mouseClick(chooser->button("btnPlay"), Qt::LeftButton);
    QCOMPARE(restarted.boxes.filter("Start afresh?").size(), 1);
    // Nothing was opened: the board is still empty and the chooser stays up.
    QVERIFY(restarted.window->game().s.board.mapName.empty());
    QVERIFY(chooser->isVisible());
    QTest::mouseClick(chooser->button("btnResume"), Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    // Resume restores the game byte for byte as it stood at the close.
    QVERIFY(saveBytes(restarted.window->game()) == left);
    QCOMPARE(int(restarted.window->game().s.turn.commandPoints), 2);
}

void CampaignTest::anEndedMissionLeavesNoSave() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    QVERIFY(QFile::exists(autosavePath(0)));  // the first marine phase is saved
    endMissionAfter(w, kResultFailed, 2);
    // Ending the mission deletes its save, and Resume is withdrawn with it.
    QVERIFY(!QFile::exists(autosavePath(0)));
    QVERIFY(!w.window->campaign()->chooser()->button("btnResume")->isEnabled());
    // Nothing is under way any more: closing saves nothing and says nothing.
    w.window->close();
    QVERIFY(!QFile::exists(autosavePath(0)));
    QCOMPARE(w.boxes.count(kMissionSavedText), 0);
}

void CampaignTest::aCopyOfAShippedMapCountsForNothingAndHasTheOtherSlot() {
    ProgramFolder folder;
    QDir(folder.path()).mkpath("elsewhere");
    const QString copy = folder.path() + "/elsewhere/11.map";
    // A copy of the Kesh map under another folder is not recognised as a campaign mission.
    QVERIFY(QFile::copy(QString::fromStdString(folder.keshMap()), copy));
    const auto openCopy = [&copy](WindowUnderTest& w) {
        std::string error;
        QVERIFY2(w.window->formLoad(copy.toStdString(), error), error.c_str());
        w.beginMission();
    };
    {
        WindowUnderTest w(folder);
        openCopy(w);
        endMissionAfter(w, kResultCompleted, 4);
        // Its win is not recorded, and no record file is even made.
        QCOMPARE(w.window->campaign()->progress().missions[0].won, 0);
        QVERIFY(!QFile::exists(progressPath()));
        openCopy(w);
        w.window->close();
        QCOMPARE(w.boxes.count(kMissionSavedText), 1);
    }
    // Its save goes to the slot with no mission, reachable only through the other-slot Resume.
    QVERIFY(QFile::exists(autosavePath(std::nullopt)));
    QVERIFY(!QFile::exists(autosavePath(0)));
    WindowUnderTest restarted(folder);
    MissionChooser* chooser = openChooser(restarted);
    QVERIFY(!chooser->button("btnResume")->isEnabled());
    QVERIFY(chooser->button("btnResumeOther")->isVisibleTo(chooser));
    QTest::mouseClick(chooser->button("btnResumeOther"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(restarted.window->game().s.board.mapName), copy);
    // A resumed game continues from its turn rather than from placement.
    QVERIFY(!restarted.window->game().s.turn.placingMarines);
}

void CampaignTest::aDamagedSaveIsRefusedAndTheMissionStays() {
    // A damaged save in the other slot is present before the window starts.
    writeUserFile(autosavePath(std::nullopt), "not a saved game");
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    w.window->run([](Game& g) { g.s.turn.commandPoints = 1; });
    const std::vector<std::uint8_t> before = saveBytes(w.window->game());
    MissionChooser* chooser = openChooser(w);
    QTest::mouseClick(chooser->button("btnResumeOther"), Qt::LeftButton);
    QCOMPARE(w.boxes.filter("cannot be restored").size(), 1);
    // The refused resume leaves the open game exactly as it was.
    QVERIFY(saveBytes(w.window->game()) == before);
    // The open mission was kept for Resume before the damaged one was tried.
    SaveParse kept = readSaveFile(autosavePath(0).toStdString());
    QVERIFY2(kept.image, kept.error.c_str());
    // Its command points of 1 show the slot was written from the game at the click, not from the
    // earlier automatic save.
    QCOMPARE(int(kept.image->state.turn.commandPoints), 1);
}

// The event log tells of the game on the board, its lines naming that game's squares: another
// mission played, a map opened, a game resumed or loaded starts it afresh; one refused leaves it.
void CampaignTest::theEventLogStartsAfreshWithEachGameOpened() {
    writeUserFile(autosavePath(std::nullopt), "not a saved game");
    ProgramFolder folder;
    WindowUnderTest w(folder);
    QTemporaryDir scratch;
    QString chosen;
    // One hook answers every file dialog with `chosen`, so each menu action below sets it first.
    w.window->platform().runOpenDialog = [&](QFileDialog&) -> std::optional<QString> {
        return chosen;
    };
    const EventLog* log = w.window->eventLog();
    w.openKesh(folder);
    w.beginMission();
    chosen = scratch.filePath("kesh.vsave");
    action(*w.window, "mnuSave")->trigger();
    tellOfSomething(w);
    const int lines = log->count();
    // The mission's own lines plus the one just told.
    QVERIFY(lines >= 2);

    QTest::mouseClick(openChooser(w)->button("btnResumeOther"), Qt::LeftButton);
    chosen = scratch.filePath("gone.vsave");
    action(*w.window, "mnuLoad")->trigger();
    // Resume Other finds the damaged file and Load names a file that does not exist: two refusals,
    // two boxes.
    QCOMPARE(w.boxes.filter("cannot be restored").size(), 2);
    QCOMPARE(log->count(), lines);  // both refused: the same game, the same log

    chosen = scratch.filePath("kesh.vsave");
    action(*w.window, "mnuLoad")->trigger();
    // Loading the saved game clears the log.
    QCOMPARE(log->count(), 0);

    // Two more missions' slots, for the map opened and the mission played.
    QFile deck(QString::fromStdString(folder.keshMap()));
    QVERIFY(deck.open(QIODevice::ReadOnly));
    const QByteArray bytes = deck.readAll();
    // Two more map files copied from Kesh's, so another map can be opened and another mission
    // played.
    folder.writeFile("maps/13.map", bytes);
    folder.writeFile("maps/14.map", bytes);

    tellOfSomething(w);
    w.window->run([](Game& g) { g.s.turn.commandPoints = 1; });
    // Leaving by Game > Open keeps the mission for Resume as it stands, whatever the last
    // automatic save held.
    QVERIFY(QFile::remove(autosavePath(0)));
    chosen = folder.path() + "/maps/13.map";
    action(*w.window, "mnuOpen")->trigger();
    QCOMPARE(log->count(), 0);

    tellOfSomething(w);
    MissionChooser* chooser = openChooser(w);
    chooser->select(3);
    QTest::mouseClick(chooser->button("btnPlay"), Qt::LeftButton);
    // Playing a mission from the chooser clears the log too.
    QCOMPARE(log->count(), 0);

    tellOfSomething(w);
    chooser = openChooser(w);
    chooser->select(0);
    QTest::mouseClick(chooser->button("btnResume"), Qt::LeftButton);
    QCOMPARE(log->count(), 0);
    // Resume brings back the state Open left, with 1 command point.
    QCOMPARE(int(w.window->game().s.turn.commandPoints), 1);
}

void CampaignTest::damagedProgressStartsEmptyWithANote_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("a negative count")
        << QByteArray("vaskorr-progress 1\nmission 11 won -4 lost 0 drawn 0 best 3\n");
    // An explicit length of 18 so the embedded zero bytes are kept.
    QTest::newRow("not text at all") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
    QTest::newRow("cut off in a line") << QByteArray("vaskorr-progress 1\nmission 11 won 3 lo");
    // About 100000 bytes of comment lines after a valid header.
    QTest::newRow("far too large")
        << "vaskorr-progress 1\n" + QByteArray("# padding\n").repeated(10000);
}

void CampaignTest::damagedProgressStartsEmptyWithANote() {
    QFETCH(QByteArray, contents);
    writeUserFile(progressPath(), contents);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    // Nothing from the damaged file is counted.
    QCOMPARE(w.window->campaign()->progress().missions[0].won, 0);
    MissionChooser* chooser = openChooser(w);
    QVERIFY(chooser->note()->isVisibleTo(chooser));
    QVERIFY2(chooser->note()->text().contains("could not be read"),
             qPrintable(chooser->note()->text()));
    // The damaged file is kept aside; the next result starts a sound one.
    QFile aside(userFolder() + "/progress-damaged.txt");
    QVERIFY(aside.open(QIODevice::ReadOnly));
    // The damaged file is set aside byte for byte.
    QCOMPARE(aside.readAll(), contents);
    chooser->hide();
    w.openKesh(folder);
    w.beginMission();
    endMissionAfter(w, kResultCompleted, 5);
    WindowUnderTest restarted(folder);
    // After a win the record is sound again: a restart reads the one win and shows no note.
    QCOMPARE(restarted.window->campaign()->progress().missions[0].won, 1);
    QVERIFY(openChooser(restarted)->note()->text().isEmpty());
}

void CampaignTest::unwritableFilesAreSaidOnceNotFatal_data() {
    QTest::addColumn<QString>("blocked");  // what cannot be written
    QTest::addColumn<bool>("asFile");      // a plain file in its place, else a folder
    QTest::addColumn<int>("saveSaid");
    QTest::addColumn<int>("recordSaid");
    // A plain file where the data folder should be: nothing can be made or written there.
    QTest::newRow("the data folder") << userFolder() << true << 1 << 1;
    QTest::newRow("the mission's save") << autosavePath(0) << false << 1 << 0;
    QTest::newRow("the record") << progressPath() << false << 0 << 1;
}

void CampaignTest::unwritableFilesAreSaidOnceNotFatal() {
    QFETCH(QString, blocked);
    QFETCH(bool, asFile);
    QFETCH(int, saveSaid);
    QFETCH(int, recordSaid);
    // The parent is made so the blocker can be put in place; for the first row this is the folder
    // above the data folder.
    QDir().mkpath(QFileInfo(blocked).path());
    if (asFile) {
        QFile blocker(blocked);
        // An empty file is created and closed when `blocker` leaves scope.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(blocked));
    }
    ProgramFolder folder;
    WindowUnderTest w(folder);
    const auto said = [&w](const char* what) { return w.boxes.filter(what).size(); };
    constexpr const char* kSaveFailed = "cannot be saved automatically";
    constexpr const char* kRecordFailed = "record of missions played cannot be kept";
    w.openKesh(folder);
    w.beginMission();
    QCOMPARE(said(kSaveFailed), saveSaid);
    if (saveSaid)
        QVERIFY2(w.boxes.filter(kSaveFailed).front().contains(blocked),
                 qPrintable(w.boxes.join('\n')));
    // Said once, not at every turn nor at every mission; the game plays on and ends as ever.
    const int turn = w.window->game().s.turn.turnCount;
    QTest::mouseClick(w.window->controlPanel()->button(Button::Turn), Qt::LeftButton);
    // The turn still advances despite the failing automatic save.
    QCOMPARE(int(w.window->game().s.turn.turnCount), turn + 1);
    endMissionAfter(w, kResultCompleted, 3);
    QVERIFY(w.window->isVisible());
    QCOMPARE(said(kRecordFailed), recordSaid);
    if (recordSaid)
        QVERIFY2(w.boxes.filter(kRecordFailed).front().contains(blocked),
                 qPrintable(w.boxes.join('\n')));
    w.openKesh(folder);
    w.beginMission();
    endMissionAfter(w, kResultCompleted, 4);
    // A second mission in the same window repeats neither message.
    QCOMPARE(said(kSaveFailed), saveSaid);
    QCOMPARE(said(kRecordFailed), recordSaid);
    // The results stay in the chooser for as long as the window is open.
    QCOMPARE(w.window->campaign()->progress().missions[0].won, 2);
}

QTEST_MAIN(CampaignTest)
#include "campaign_test.moc"
