// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys and menus beside the game's key table: the standard shortcuts shown in
// the menus, a key for every panel button, letters with Caps Lock on, the board cursor that makes
// a choice among ringed targets from the keyboard, Save and Load, and the settings a player's
// choices leave behind.
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "board/targets.h"
#include "board/view.h"
#include "board_view.h"
#include "control_panel_widget.h"
#include "state/save_file.h"
#include "turn/controls.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

// What the remembered choices decide in a window, as far as a player can see it.
QStringList chosenState(MainWindow& window) {
    QStringList state;
    // Adds one line for each of these menu entries with its checked state, so two windows can be
    // compared line by line.
    for (const char* name : {"mnuBPTNormal", "mnuBPT2", "mnuBPT3", "mnuBPT4", "mnuSound",
                             "mnuVolume25", "mnuVolume50", "mnuVolume75", "mnuVolume100"})
        state << QString("%1 %2").arg(name).arg(action(window, name)->isChecked());
    // Also records what the choices set in the game, the sound player and the board, beyond the
    // menu checks.
    state << QString("blips %1").arg(window.game().s.options.blipsPerTurnModifier)
          << QString("sound %1 at %2")
                 .arg(window.platform().sound().enabled())
                 .arg(window.platform().sound().volume())
          << QString("scale %1").arg(window.board()->scale());
    // The file dialogs open where a player's files can be.
    for (const char* menu : {"mnuOpen", "mnuLoad"}) {
        // Replaces the dialog with a hook that writes down the folder the dialog starts in and
        // then returns nothing, as a cancel would, so no real dialog opens.
        window.platform().runOpenDialog = [&state](QFileDialog& dialog) -> std::optional<QString> {
            state << "dialog in " + dialog.directory().absolutePath();
            return std::nullopt;
        };
        // Each trigger runs the hook once, so the list ends with one "dialog in" line for Open and
        // one for Load.
        action(window, menu)->trigger();
    }
    return state;
}

// Returns a reference, so callers change the selected marine's record in place inside the game
// state.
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
    void aRefusedSaveOrLoadLeavesTheGameAsItWas_data();
    void aRefusedSaveOrLoadLeavesTheGameAsItWas();
    void choicesAreRememberedByTheNextWindow();
    void damagedOrHostileSettingsAreIgnored_data();
    void damagedOrHostileSettingsAreIgnored();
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
    // Each shortcut must match exactly; the About entries below only need to exist.
    for (const auto& e : expected) QCOMPARE(action(*w.window, e.action)->shortcut(), e.keys);
    QVERIFY(w.window->findChild<QAction*>("mnuAbout"));
    QVERIFY(w.window->findChild<QAction*>("mnuAboutQt"));
}

void KeyboardMenusTest::everyButtonHasItsOwnKey() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    // Holds the text of each shortcut seen so far; insert reports false on a repeat, which fails
    // the check with the shared keys.
    std::set<QString> seen;
    for (QAction* a : w.window->findChildren<QAction*>()) {
        // Actions without a shortcut are skipped: only the shortcuts that exist must differ.
        if (a->shortcut().isEmpty()) continue;
        const QString keys = a->shortcut().toString();
        QVERIFY2(seen.insert(keys).second, qPrintable("two actions share " + keys));
    }
    for (const ButtonControl& control : buttonControls()) {
        // Each panel button's action is named "mnuOrder" followed by the button's name, and each
        // one must carry a shortcut.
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
    // A key press with the N key, no modifiers and the text "N" matches what typing with Caps Lock
    // on delivers.
    QKeyEvent capital(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "N");
    QApplication::sendEvent(w.window.get(), &capital);
    // Only checks that the selection moved, not which marine it moved to.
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
        // Facing south puts both cells below the marine in front of him: two and three rows down.
        m.facing = kSouth;
        first = {m.x, m.y + 2};
        second = {m.x + 1, m.y + 3};
        int k = 0;
        for (Cell c : {first, second}) {
            // The first two Skarrid records are reused as slots 0 and 1.
            SkarridRecord& r = g.s.board.skarrids[static_cast<std::size_t>(k)];
            r.state = kSkarridOnBoard;
            r.x = static_cast<i16>(c.x);
            r.y = static_cast<i16>(c.y);
            g.s.board.map.set(c.x, c.y, kLayerOccupant, kOccupantSkarrid);
            // The index layer stores the record's slot (0, then 1 after k++), which links the map
            // cell back to its Skarrid.
            g.s.board.map.set(c.x, c.y, kLayerIndex, k++);
            ringTarget(g.s, c.x, c.y);
        }
        // Switching to target picking leaves a choice pending among the two ringed cells.
        g.s.turn.targeting = kPickingTarget;
    });
    QVERIFY(!w.window->saveOffered());  // a choice is pending
    // Tab steps from the first ring to the second, and Shift+Backtab steps back, so the cursor
    // order follows the order in which the targets were ringed.
    QTest::keyClick(w.window.get(), Qt::Key_Tab);
    QCOMPARE(w.window->boardCursor(), std::optional<Cell>(first));
    QTest::keyClick(w.window.get(), Qt::Key_Tab);
    QCOMPARE(w.window->boardCursor(), std::optional<Cell>(second));
    QTest::keyClick(w.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.window->boardCursor(), std::optional<Cell>(first));
    const int shots = w.window->game().s.stats.shots;
    // Return acts at the cursor: one shot is counted and target picking ends.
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
    QString offered;
    // Records the file name the dialog offers and then answers with a file in the scratch folder,
    // standing in for the player's choice.
    w.window->platform().runOpenDialog = [&](QFileDialog& dialog) -> std::optional<QString> {
        offered = dialog.selectedFiles().value(0);
        return file;
    };
    // A player without a documents folder: the dialog opens at home, offering the mission's name
    // (not the missing folder's).
    QTemporaryDir home;
    const QByteArray ownHome = qgetenv("HOME");
    // HOME points at an empty folder only during the save and is restored right after, before the
    // offered name is compared.
    qputenv("HOME", home.path().toLocal8Bit());
    action(*w.window, "mnuSave")->trigger();
    qputenv("HOME", ownHome);
    // The offered name combines the mission and the turn, inside the empty home.
    QCOMPARE(offered, QDir(home.path()).filePath("KESH 1 turn 1.vsave"));
    QVERIFY(QFileInfo::exists(file));
    const GameState saved = w.window->game().s;
    // Changing the turn count and the points after the save makes a successful load visible in
    // both values.
    w.window->run([](Game& g) {
        g.s.turn.turnCount = 9;
        g.s.turn.commandPoints = 0;
    });
    // Load runs the same hook, so it reads back the file just written.
    action(*w.window, "mnuLoad")->trigger();
    QCOMPARE(w.window->game().s.turn.turnCount, saved.turn.turnCount);
    QCOMPARE(w.window->game().s.turn.commandPoints, saved.turn.commandPoints);
    // No message box appeared during save or load.
    QVERIFY(w.boxes.isEmpty());
}

void KeyboardMenusTest::aRefusedSaveOrLoadLeavesTheGameAsItWas_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("file");  // under a scratch folder that holds a good save
    QTest::addColumn<QString>("said");
    // By the time this row runs, good.vsave exists as a file, so no folder can be created under
    // it.
    QTest::newRow("save in a folder that is a file") << "mnuSave"
                                                     << "good.vsave/new.vsave"
                                                     << "The game cannot be saved to";
    // "folder" is created as a directory before the action runs, so this row saves onto a
    // directory.
    QTest::newRow("save over a folder") << "mnuSave"
                                        << "folder"
                                        << "The game cannot be saved to";
    QTest::newRow("load a missing file") << "mnuLoad"
                                         << "gone.vsave"
                                         << "cannot be restored";
    // Load is pointed at the same directory.
    QTest::newRow("load a folder") << "mnuLoad"
                                   << "folder"
                                   << "cannot be restored";
    QTest::newRow("load garbage") << "mnuLoad"
                                  << "garbage.vsave"
                                  << "cannot be restored";
    // Truncated to half the length of the good save.
    QTest::newRow("load a save cut short") << "mnuLoad"
                                           << "short.vsave"
                                           << "cannot be restored";
}

void KeyboardMenusTest::aRefusedSaveOrLoadLeavesTheGameAsItWas() {
    QFETCH(QString, menu);
    QFETCH(QString, file);
    QFETCH(QString, said);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    QTemporaryDir saves;
    QVERIFY(QDir(saves.path()).mkpath("folder"));
    // The first hook only writes good.vsave, which every row then depends on.
    w.window->platform().runOpenDialog = [&](QFileDialog&) -> std::optional<QString> {
        return saves.filePath("good.vsave");
    };
    action(*w.window, "mnuSave")->trigger();
    QFile good(saves.filePath("good.vsave"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = good.readAll();
    for (const auto& [name, bytes] :
         {std::pair{"garbage.vsave", QByteArray("not a save at all")},
          std::pair{"short.vsave", goodBytes.first(goodBytes.size() / 2)}}) {
        QFile out(saves.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // The game moves on from the good save, so that a load would show.
    w.window->run([](Game& g) { g.s.turn.commandPoints = 1; });
    // Saved bytes of the game before the refused action; equal bytes afterwards show that nothing
    // in the game changed.
    const std::vector<std::uint8_t> before = saveBytes(w.window->game());
    // Listing the folder before the action lets the test spot any partial or temporary file left
    // behind.
    const QStringList filesBefore =
        QDir(saves.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    w.window->platform().runOpenDialog = [&](QFileDialog&) -> std::optional<QString> {
        return saves.filePath(file);
    };
    action(*w.window, qPrintable(menu))->trigger();
    // Exactly one message box, which must give both the reason text and the full path.
    QCOMPARE(w.boxes.size(), 1);
    QVERIFY2(w.boxes.front().contains(said) && w.boxes.front().contains(saves.filePath(file)),
             qPrintable(w.boxes.front()));
    QVERIFY(saveBytes(w.window->game()) == before);
    // Nothing half written is left behind.
    QCOMPARE(QDir(saves.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    // A save refused over the directory left nothing inside it.
    QVERIFY(QDir(saves.path() + "/folder").isEmpty());
    // Nothing is barred: Save and Load stay offered.
    QVERIFY(action(*w.window, "mnuSave")->isEnabled());
    QVERIFY(action(*w.window, "mnuLoad")->isEnabled());
}

void KeyboardMenusTest::choicesAreRememberedByTheNextWindow() {
    ProgramFolder folder;
    {
        WindowUnderTest w(folder);
        // Each choice goes through its menu action while the first window is open; that window is
        // destroyed at the closing brace before the next one opens.
        action(*w.window, "mnuBPT3")->trigger();
        action(*w.window, "mnuSound")->setChecked(false);
        action(*w.window, "mnuVolume50")->trigger();
    }
    MainWindow next(folder.path(), 1);
    QVERIFY(action(next, "mnuBPT3")->isChecked());
    QCOMPARE(int(next.game().s.options.blipsPerTurnModifier), 3);
    QVERIFY(!action(next, "mnuSound")->isChecked());
    // The menu check and the sound player's own state must both show the remembered volume and
    // sound switch.
    QVERIFY(action(next, "mnuVolume50")->isChecked());
    QVERIFY(!next.platform().sound().enabled());
    QCOMPARE(next.platform().sound().volume(), 50);
}

void KeyboardMenusTest::damagedOrHostileSettingsAreIgnored_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("scale below any") << "view/scale" << QVariant(-5);
    QTest::newRow("scale beyond any") << "view/scale" << QVariant(1e9);
    QTest::newRow("volume beyond 100") << "sound/volume" << QVariant(1000);
    QTest::newRow("volume below 0") << "sound/volume" << QVariant(-40);
    QTest::newRow("volume not a number") << "sound/volume" << QVariant("loud");
    QTest::newRow("blips beyond the menu") << "game/blipsPerTurn" << QVariant(99);
    QTest::newRow("blips below the menu") << "game/blipsPerTurn" << QVariant(-3);
    // A byte string where a yes or no is expected.
    QTest::newRow("sound switch garbled") << "sound/enabled" << QVariant(QByteArray("\x01\xff"));
    QTest::newRow("save folder gone") << "files/saveFolder" << QVariant("/nowhere/at/all");
    QTest::newRow("map folder gone") << "files/mapFolder" << QVariant("/nowhere/at/all");
    QTest::newRow("map folder is a file") << "files/mapFolder" << QVariant("/etc/hostname");
    // An empty key marks the row that overwrites the whole settings file instead of a single
    // value.
    QTest::newRow("the whole file garbled") << "" << QVariant();
}

// A settings file edited by hand or damaged leaves the window as a first start would.
void KeyboardMenusTest::damagedOrHostileSettingsAreIgnored() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    ProgramFolder folder;
    // Collects what a window shows with no settings at all, to compare with a window started after
    // the bad value is written.
    QStringList fresh;
    {
        WindowUnderTest w(folder);
        fresh = chosenState(*w.window);
    }
    // Both dialogs must have opened, one for Open and one for Load, so their folders are part of
    // the comparison.
    QCOMPARE(fresh.filter("dialog in").size(), 2);
    // Clears what the first window left, so that only the bad value is present.
    QSettings().clear();
    if (key.isEmpty()) {
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length 22 is passed because the literal contains a NUL, which would otherwise end it
        // early; the block is repeated 50 times.
        file.write(QByteArray("\xff\xfe[[[=\0\n=\n[view]\nscale\n\x80", 22).repeated(50));
    } else {
        QSettings().setValue(key, value);
    }
    {
        // Kept makes this window read the settings as they were written instead of starting empty.
        WindowUnderTest w(folder, WindowUnderTest::Settings::Kept);
        // Every line must match the first start, including the folders the dialogs open in.
        QCOMPARE(chosenState(*w.window), fresh);
        // A choice made after the damaged settings must still be saved over them.
        action(*w.window, "mnuBPT3")->trigger();
    }
    // The next choice is remembered all the same.
    WindowUnderTest next(folder, WindowUnderTest::Settings::Kept);
    QVERIFY(action(*next.window, "mnuBPT3")->isChecked());
}

QTEST_MAIN(KeyboardMenusTest)
#include "keyboard_menus_test.moc"
