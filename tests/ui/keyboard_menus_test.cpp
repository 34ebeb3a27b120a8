// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys and menus beside the game's key table: the standard shortcuts shown in
// the menus, a key for every panel button, letters with Caps Lock on, the board cursor that makes
// a choice among ringed targets from the keyboard, Save and Load, and the settings a player's
// choices leave behind.
#include <QAction>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "board/targets.h"
#include "board/view.h"
#include "control_panel_widget.h"
#include "turn/controls.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

QAction* action(const MainWindow& window, const char* name) {
    auto* found = window.findChild<QAction*>(name);
    if (!found) qFatal("no action %s", name);
    return found;
}

MarineRecord& selected(MainWindow& window) {
    GameState& s = window.game().s;
    return s.board.marines[static_cast<std::size_t>(s.turn.selectedMarine)];
}

}  // namespace

class KeyboardMenusTest : public QObject {
    Q_OBJECT
  private slots:
    void menusShowTheStandardKeys();
    void everyButtonHasItsOwnKey();
    void lettersWorkWithCapsLock();
    void boardCursorChoosesARingedTarget();
    void saveAndLoadThroughTheMenu();
    void choicesAreRememberedByTheNextWindow();
};

void KeyboardMenusTest::menusShowTheStandardKeys() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    const struct {
        const char* action;
        QKeySequence keys;
    } expected[] = {
        {"mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuLoad", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuOrderbtnUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnuControls", QKeySequence(Qt::Key_F1)},
        {"mnuBriefing", QKeySequence(Qt::Key_F2)},
    };
    for (const auto& e : expected) QCOMPARE(action(*w.window, e.action)->shortcut(), e.keys);
    QVERIFY(w.window->findChild<QAction*>("mnuAbout"));
    QVERIFY(w.window->findChild<QAction*>("mnuAboutQt"));
}

void KeyboardMenusTest::everyButtonHasItsOwnKey() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    std::set<QString> seen;
    for (QAction* a : w.window->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty()) continue;
        const QString keys = a->shortcut().toString();
        QVERIFY2(seen.insert(keys).second, qPrintable("two actions share " + keys));
    }
    for (const ButtonControl& control : buttonControls()) {
        const QString name = QString("mnuOrder") + control.name.data();
        QVERIFY2(!action(*w.window, qPrintable(name))->shortcut().isEmpty(), qPrintable(name));
    }
}

void KeyboardMenusTest::lettersWorkWithCapsLock() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    // With Caps Lock on, N types a capital and no Shift is held: it still selects the next marine.
    const int before = w.window->game().s.turn.selectedMarine;
    QKeyEvent capital(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "N");
    QApplication::sendEvent(w.window.get(), &capital);
    QVERIFY(w.window->game().s.turn.selectedMarine != before);
}

void KeyboardMenusTest::boardCursorChoosesARingedTarget() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    Cell first{}, second{};
    w.window->run([&](Game& g) {
        MarineRecord& m = selected(*w.window);
        m.facing = kSouth;
        first = {m.x, m.y + 2};
        second = {m.x + 1, m.y + 3};
        int k = 0;
        for (Cell c : {first, second}) {
            SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(k)];
            r.state = kSkarridOnBoard;
            r.x = static_cast<i16>(c.x);
            r.y = static_cast<i16>(c.y);
            g.s.board.map.set(c.x, c.y, kLayerOccupant, kOccupantSkarrid);
            g.s.board.map.set(c.x, c.y, kLayerIndex, k++);
            ringTarget(g.s, c.x, c.y);
        }
        g.s.turn.targeting = kPickingTarget;
    });
    QVERIFY(!w.window->saveOffered());  // a choice is pending
    QTest::keyClick(w.window.get(), Qt::Key_Tab);
    QCOMPARE(w.window->boardCursor(), std::optional<Cell>(first));
    QTest::keyClick(w.window.get(), Qt::Key_Tab);
    QCOMPARE(w.window->boardCursor(), std::optional<Cell>(second));
    QTest::keyClick(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.window->boardCursor(), std::optional<Cell>(first));
    const int shots = w.window->game().s.stats.shots;
    QTest::keyClick(w.window.get(), Qt::Key_Return);
    QCOMPARE(w.window->game().s.stats.shots, shots + 1);
    QVERIFY(w.window->game().s.turn.targeting != kPickingTarget);
}

void KeyboardMenusTest::saveAndLoadThroughTheMenu() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    QVERIFY(!action(*w.window, "mnuSave")->isEnabled());  // nothing to save yet
    w.openKesh(folder);
    w.beginMission();
    QVERIFY(action(*w.window, "mnuSave")->isEnabled());
    QTemporaryDir saves;
    const QString file = saves.filePath("first.vsave");
    w.window->platform().runOpenDialog = [&](QFileDialog&) -> std::optional<QString> {
        return file;
    };
    action(*w.window, "mnuSave")->trigger();
    QVERIFY(QFileInfo::exists(file));
    const GameState saved = w.window->game().s;
    w.window->run([](Game& g) {
        g.s.turn.turnCount = 9;
        g.s.turn.commandPoints = 0;
    });
    action(*w.window, "mnuLoad")->trigger();
    QCOMPARE(w.window->game().s.turn.turnCount, saved.turn.turnCount);
    QCOMPARE(w.window->game().s.turn.commandPoints, saved.turn.commandPoints);
    QVERIFY(w.boxes.isEmpty());
}

void KeyboardMenusTest::choicesAreRememberedByTheNextWindow() {
    ProgramFolder folder;
    {
        WindowUnderTest w(folder);
        action(*w.window, "mnuBPT3")->trigger();
        action(*w.window, "mnuSound")->setChecked(false);
        action(*w.window, "mnuVolume50")->trigger();
    }
    MainWindow next(folder.path(), 1);
    QVERIFY(action(next, "mnuBPT3")->isChecked());
    QCOMPARE(int(next.game().s.options.blipsPerTurnModifier), 3);
    QVERIFY(!action(next, "mnuSound")->isChecked());
    QVERIFY(action(next, "mnuVolume50")->isChecked());
    QVERIFY(!next.platform().sound().enabled());
    QCOMPARE(next.platform().sound().volume(), 50);
}

QTEST_MAIN(KeyboardMenusTest)
#include "keyboard_menus_test.moc"
