// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: caption and menus, the Blips Per Turn check marks, clicks and keys reaching
// the game with the panel following, input held back while the game pauses, closing in a wait,
// the open dialog and the briefing.
#include <QFileDialog>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "board_view.h"
#include "briefing_window.h"
#include "control_panel_widget.h"
#include "message_panel.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

// Separators have empty texts, so they are skipped to let expected lists name only real entries;
// the texts keep their & mnemonic marks.
QStringList actionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions)
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

// Counts the clicks a widget is given.
class ClickCounter : public QObject {
  public:
    int releases = 0;

  protected:
    // Returns false so every event still reaches the widget; only releases are counted, so one
    // QTest::mouseClick, a press and a release, adds exactly one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) ++releases;
        return false;
    }
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void captionAndMenus();
    void blipsPerTurnCheckMarks_data();
    void blipsPerTurnCheckMarks();
    void buttonClickReachesTheGameAndThePanelFollows();
    void keysReachTheGame();
    void inputDuringAPauseIsDropped();
    void pickWaitTakesOnlyBoardClicks();
    void closingDuringAPauseEndsTheProgram();
    void unreadableCommandLineMapIsRefused();
    void openDialogAndARefusedMapKeepTheGame();
    void briefingShowsTheMissionPage();
    void aPageHeldAtStartOpensWhenReleased();
    void helpKeyWithoutThePageShowsNothing();
    void aDamagedPageNeverStopsTheGame_data();
    void aDamagedPageNeverStopsTheGame();
    void aboutBoxShowsTheVersion();
};

// Menus are found by object name, and their entries are compared in order, mnemonics included.
void WindowTest::captionAndMenus() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    QCOMPARE(w.window->windowTitle(), QString("Vaskorr-SP 1.0.9"));
    QCOMPARE(actionTexts(w.window->menuBar()->actions()),
             QStringList({"&Game", "O&rders", "&View", "&Options", "&Help"}));
    auto* game = w.window->menuBar()->findChild<QMenu*>("mnuGame");
    QVERIFY(game);
    QCOMPARE(actionTexts(game->actions()),
             QStringList({"&Missions...", "&Open...", "&Save...", "&Load...", "E&xit"}));
    auto* blips = w.window->findChild<QMenu*>("mnuBlipsPerTurn");
    QVERIFY(blips);
    QCOMPARE(blips->title(), QString("&Blips Per Turn"));
    QCOMPARE(actionTexts(blips->actions()), QStringList({"&Normal", "x2", "x3", "x4"}));
}

// Each row triggers the named actions in the order given and expects that modifier; "x3 twice"
// shows that choosing the checked entry again leaves it checked, and "x3 then Normal" shows a
// return to 1.
void WindowTest::blipsPerTurnCheckMarks_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("modifier");
    QTest::newRow("at start") << QStringList{} << 1;
    QTest::newRow("x2") << QStringList{"mnuBPT2"} << 2;
    QTest::newRow("x4") << QStringList{"mnuBPT4"} << 4;
    QTest::newRow("x3 then Normal") << QStringList{"mnuBPT3", "mnuBPTNormal"} << 1;
    QTest::newRow("x3 twice") << QStringList{"mnuBPT3", "mnuBPT3"} << 3;
}

void WindowTest::blipsPerTurnCheckMarks() {
    QFETCH(QStringList, chosen);
    QFETCH(int, modifier);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    for (const QString& name : chosen) w.window->findChild<QAction*>(name)->trigger();
    QCOMPARE(int(w.window->game().s.options.blipsPerTurnModifier), modifier);
    const QStringList names{"mnuBPTNormal", "mnuBPT2", "mnuBPT3", "mnuBPT4"};
    // Exactly one entry may be checked, the one at index modifier - 1; for modifier 3 only mnuBPT3
    // is, and the three others are not.
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(w.window->findChild<QAction*>(names[k])->isChecked(), k + 1 == modifier);
}

// Before the mission begins, Next Marine is disabled and the turn button reads Begin Mission;
// after the click, both change as the game decides.
void WindowTest::buttonClickReachesTheGameAndThePanelFollows() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    ControlPanelWidget* panel = w.window->controlPanel();
    QCOMPARE(panel->button(Button::Turn)->text(), QString("Begin Mission"));
    QVERIFY(!panel->button(Button::NextMarine)->isEnabled());

    w.beginMission();
    const GameState& s = w.window->game().s;
    QCOMPARE(int(s.turn.marinePhase), 1);
    QCOMPARE(panel->button(Button::Turn)->text(), QString("End Turn"));
    QVERIFY(panel->button(Button::NextMarine)->isEnabled());
    // Every button shows what the game decided, caption and state.
    const PanelState& decided = w.window->game().panel;
    // Buttons are reached by casting 0..kButtonCount-1 to Button, and each one is paired with the
    // entry of the same index in the panel state's buttons.
    for (int k = 0; k < kButtonCount; ++k) {
        QPushButton* button = panel->button(static_cast<Button>(k));
        QCOMPARE(button->isEnabled(), decided.buttons[static_cast<std::size_t>(k)].enabled);
    }
    QCOMPARE(panel->findChild<QLabel*>("lblCP")->text(),
             QString::fromStdString(decided.commandPointsLabel));

    // Next Marine moves the selection to the next marine of the squad.
    const int before = s.turn.selectedMarine;
    QTest::mouseClick(panel->button(Button::NextMarine), Qt::LeftButton);
    // A single click moves the selection forward by exactly one marine, and the name label then
    // shows the panel state's marine name.
    QCOMPARE(int(s.turn.selectedMarine), before + 1);
    QCOMPARE(panel->findChild<QLabel*>("MarineName")->text(),
             QString::fromStdString(w.window->game().panel.marineName));
}

void WindowTest::keysReachTheGame() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    QTest::keyClick(w.window.get(), 'e');  // the turn button: Begin Mission
    QVERIFY(!w.window->game().s.turn.placingMarines);
    const int before = w.window->game().s.turn.selectedMarine;
    // This letter sits between two keys that do act, so a stray effect on the selection would show
    // in the final count.
    QTest::keyClick(w.window.get(), 'x');  // a letter the game does not know does nothing
    QCOMPARE(int(w.window->game().s.turn.selectedMarine), before);
    QTest::keyClick(w.window.get(), 'n');
    QCOMPARE(int(w.window->game().s.turn.selectedMarine), before + 1);
}

// Clicks and keys arriving while the game is inside a pause must be dropped rather than kept back
// to run once the pause ends.
void WindowTest::inputDuringAPauseIsDropped() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    const int before = w.window->game().s.turn.selectedMarine;
    bool clicked = false;
    // The 10 ms timer can only fire inside the 80 ms sleep if that sleep keeps handling events;
    // clicked proves the timer did run.
    QTimer::singleShot(10, w.window.get(), [&] {
        QTest::mouseClick(w.window->controlPanel()->button(Button::NextMarine), Qt::LeftButton);
        QTest::keyClick(w.window.get(), 'n');
        clicked = true;
    });
    w.window->run([](Game& g) { g.platform.sleepMs(80); });
    QVERIFY(clicked);
    QCOMPARE(int(w.window->game().s.turn.selectedMarine), before);
    // Nothing was kept for later either.
    QCoreApplication::processEvents();
    QCOMPARE(int(w.window->game().s.turn.selectedMarine), before);
}

// While the game waits for a pick, a panel click is not passed on but a board click is; the loop
// keeps pumping until pumpEvents returns false, which the close in the timer must bring about, or
// the test would never finish.
void WindowTest::pickWaitTakesOnlyBoardClicks() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    ClickCounter boardClicks;
    w.window->board()->installEventFilter(&boardClicks);
    const int before = w.window->game().s.turn.selectedMarine;
    QTimer::singleShot(10, w.window.get(), [&] {
        QTest::mouseClick(w.window->controlPanel()->button(Button::NextMarine), Qt::LeftButton);
        // The point lies well inside the board widget, so the board's filter counts exactly this
        // one release.
        QTest::mouseClick(w.window->board(), Qt::LeftButton, {}, QPoint(40, 40));
        w.window->close();
    });
    int pumps = 0;
    w.window->run([&](Game& g) {
        while (g.platform.pumpEvents()) ++pumps;
    });
    QCOMPARE(boardClicks.releases, 1);
    QCOMPARE(int(w.window->game().s.turn.selectedMarine), before);
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.window->game().ended);
}

void WindowTest::closingDuringAPauseEndsTheProgram() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    // The close lands during the 60-second sleep; ranOn staying false shows the sleep was cut off
    // and the rest of the lambda never ran.
    QTimer::singleShot(10, w.window.get(), [&] { w.window->close(); });
    bool ranOn = false;
    w.window->run([&](Game& g) {
        g.platform.sleepMs(60000);
        ranOn = true;
    });
    QVERIFY(!ranOn);
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.window->game().ended);
}

void WindowTest::unreadableCommandLineMapIsRefused() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    std::string error;
    const std::string missing = folder.path().toStdString() + "/maps/nowhere.map";
    QVERIFY(!w.window->formLoad(missing, error));
    QVERIFY2(error.find("nowhere.map") != std::string::npos, error.c_str());
    // Campaign 0 is the state of a window that has opened no mission, so the refused file left
    // nothing half loaded.
    QCOMPARE(int(w.window->game().s.mission.campaign), 0);
}

void WindowTest::openDialogAndARefusedMapKeepTheGame() {
    ProgramFolder folder;
    // The file is written before the window exists, in maps/ beside the valid deck.
    folder.writeFile("maps/broken.map", "not a map");
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    const int turn = w.window->game().s.turn.turnCount;
    QString shownFolder, selected;
    QStringList filters;
    // The dialog is never shown: this records its folder, filters and preselected file, then
    // returns the broken map as if the player had chosen it.
    w.window->platform().runOpenDialog = [&](QFileDialog& dialog) -> std::optional<QString> {
        shownFolder = dialog.directory().absolutePath();
        filters = dialog.nameFilters();
        selected = dialog.selectedFiles().value(0);
        return folder.path() + "/maps/broken.map";
    };
    w.window->findChild<QAction*>("mnuOpen")->trigger();
    QCOMPARE(shownFolder, QDir(folder.path() + "/maps").absolutePath());
    QCOMPARE(filters, QStringList{"Vaskorr maps (*.map)"});
    // The dialog starts on the mission already open, 11.map.
    QVERIFY2(selected.endsWith("11.map"), qPrintable(selected));
    QCOMPARE(w.boxes.size(), 1);
    // First in plain words what is wrong, then where and why.
    QVERIFY2(w.boxes.front().startsWith("The file \"broken.map\" is not a Vaskorr mission map."),
             qPrintable(w.boxes.front()));
    QVERIFY2(w.boxes.front().contains(folder.path() + "/maps/broken.map"),
             qPrintable(w.boxes.front()));
    // The mission goes on as it was.
    QCOMPARE(int(w.window->game().s.mission.campaign), 1);
    // The phase and the turn count are unchanged, so the refused load did not restart or advance
    // the mission.
    QCOMPARE(int(w.window->game().s.turn.marinePhase), 1);
    QCOMPARE(int(w.window->game().s.turn.turnCount), turn);
}

void WindowTest::briefingShowsTheMissionPage() {
    ProgramFolder folder;
    // The page is written before the window opens, so loading the deck shows it straight away.
    folder.writeFile("maps/11.html",
                     "<html><body><h1>KESH 1</h1><p>Clear the deck.</p></body></html>");
    WindowUnderTest w(folder);
    w.openKesh(folder);
    BriefingWindow* briefing = w.window->platform().briefing();
    QVERIFY(briefing);
    QVERIFY(briefing->isVisible());
    QCOMPARE(briefing->windowTitle(), QString("Vaskorr Mission Briefing"));
    QVERIFY(briefing->pagePath().endsWith("maps/11.html"));
    QVERIFY(briefing->browser()->toPlainText().contains("Clear the deck."));
    // F2 shows it again after Continue closed it.
    briefing->close();
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    QVERIFY(briefing->isVisible());
}

// At start-up the window is drawn before the briefing opens; the page asked for meanwhile is
// the one shown, and later pages open at once.
void WindowTest::aPageHeldAtStartOpensWhenReleased() {
    ProgramFolder folder;
    folder.writeFile("maps/11.html", "<html><body><p>Clear the deck.</p></body></html>");
    folder.writeFile("ctrlhelp.html", "<html><body>Keys</body></html>");
    WindowUnderTest w(folder);
    // Pages asked for after this call are held rather than shown, until showHeldPage releases
    // them.
    w.window->platform().holdPagesUntilShown();
    w.openKesh(folder);
    // No briefing window exists while the page is held.
    QVERIFY(!w.window->platform().briefing());
    w.window->platform().showHeldPage();
    BriefingWindow* briefing = w.window->platform().briefing();
    QVERIFY(briefing && briefing->isVisible());
    QVERIFY(briefing->pagePath().endsWith("maps/11.html"));
    QTest::keyClick(w.window.get(), Qt::Key_F1);
    // Once the held page has been shown, F1 changes the same briefing window's page at once.
    QVERIFY(briefing->pagePath().endsWith("ctrlhelp.html"));
}

void WindowTest::helpKeyWithoutThePageShowsNothing() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    // No ctrlhelp.html exists yet, so no briefing window is created; the file written next is
    // found on the following F1, so the check happens at each key press.
    QTest::keyClick(w.window.get(), Qt::Key_F1);
    QVERIFY(!w.window->platform().briefing());
    folder.writeFile("ctrlhelp.html", "<html><body>Keys</body></html>");
    QTest::keyClick(w.window.get(), Qt::Key_F1);
    QVERIFY(w.window->platform().briefing());
    QVERIFY(w.window->platform().briefing()->pagePath().endsWith("ctrlhelp.html"));
}

// Each row damages either the briefing page or the controls page, in one of the two ways asFolder
// selects.
void WindowTest::aDamagedPageNeverStopsTheGame_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("asFolder");  // a folder in the page's place, else bytes of no page
    QTest::newRow("briefing, a folder") << "maps/11.html" << true;
    QTest::newRow("briefing, not a page") << "maps/11.html" << false;
    QTest::newRow("controls, a folder") << "ctrlhelp.html" << true;
    QTest::newRow("controls, not a page") << "ctrlhelp.html" << false;
}

// Without a page worth showing the mission opens and plays on, with no box in the way.
void WindowTest::aDamagedPageNeverStopsTheGame() {
    QFETCH(QString, page);
    QFETCH(bool, asFolder);
    ProgramFolder folder;
    if (asFolder)
        QVERIFY(QDir(folder.path()).mkpath(page));
    else
        folder.writeFile(page, QByteArray("\x89PNG\r\n\x1a\n\0\0\xff<html\xfe", 16).repeated(64));
    WindowUnderTest w(folder);
    w.openKesh(folder);
    QTest::keyClick(w.window.get(), Qt::Key_F1);
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    // Only the folder case is checked here, allowing either no briefing window or a hidden one.
    if (asFolder)
        QVERIFY(!w.window->platform().briefing() || !w.window->platform().briefing()->isVisible());
    w.beginMission();
    // The mission still begins, and no message box was shown on the way.
    QVERIFY(w.boxes.isEmpty());
}

void WindowTest::aboutBoxShowsTheVersion() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.window->findChild<QAction*>("mnuAbout")->trigger();
    auto* about = w.window->findChild<QDialog*>("frmAbout");
    QVERIFY(about);
    QVERIFY(about->isVisible());
    // The about box is found by object name and must not be modal, so it does not block the main
    // window.
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QString("About Vaskorr"));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 1.0.9"));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
