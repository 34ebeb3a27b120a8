// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window on the offscreen platform: painting with the mouse and taking it back, a
// refused file that leaves the map alone, a finding that shows its cell, saving, and Play.
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include "board_widget.h"
#include "cell_values_dialog.h"
#include "editor_command_line.h"
#include "editor_window.h"
#include "fault_list.h"
#include "image_lists.h"
#include "map_document.h"
#include "palette_widget.h"

using namespace vaskorr;
using namespace vaskorr::editor;

namespace {

// The macro joins at compile time, giving the maps folder under the build's binary directory.
const QString kMaps = QStringLiteral(VASKORR_BIN_DIR "/maps/");

// A window whose boxes are answered at once, their texts kept.
struct WindowUnderTest {
    // The default game path points to nothing, so Play fails unless a test passes a real program.
    explicit WindowUnderTest(const QString& game = QStringLiteral("/nonexistent/vaskorr"))
        : window(game) {
        // Messages are recorded for checking, and every question is answered yes.
        window.tell = [this](const QString& text) { told << text; };
        window.ask = [](const QString&) { return true; };
        window.resize(1200, 800);
        window.show();
        window.activateWindow();
        // Key clicks reach the window only once it is active, so tests that send keys check this
        // first.
        active = QTest::qWaitForWindowActive(&window);
    }
    EditorWindow window;
    QStringList told;
    bool active = false;  // the window takes the keys
};

// The cell's centre, in the board widget's own coordinates.
QPoint middleOf(const BoardWidget* board, CellPos c) {
    return board->cellRect(c).center();
}

// Press, one move, then release. The move is built by hand with the left button held, so the board
// sees a drag. When from equals to, the result is a single-cell click.
void drag(BoardWidget* board, CellPos from, CellPos to) {
    QTest::mousePress(board, Qt::LeftButton, {}, middleOf(board, from));
    const QPoint at = middleOf(board, to);
    QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    QTest::mouseRelease(board, Qt::LeftButton, {}, at);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives empty bytes, so comparisons fail instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QString error;
        // Images are loaded once, before every test, from the build's binary directory; a failure
        // shows the loader's text.
        QVERIFY2(ui::ImageLists::shared().load(VASKORR_BIN_DIR, error), qPrintable(error));
    }

    void paintingWithTheMouseIsOneStepThatUndoTakesBack() {
        WindowUnderTest w;
        QVERIFY(w.active);
        QVERIFY(w.window.openMap(kMaps + "11.map"));
        const MapImage shipped = w.window.model().map();
        w.window.palette()->choose('#');
        drag(w.window.board(), {1, 1}, {6, 1});
        // (4, 1) lies inside the stroke from (1, 1) to (6, 1), so the whole stroke was painted.
        QCOMPARE(w.window.model().map().grid.at(4, 1, kLayerObject), 1);
        QVERIFY(w.window.isWindowModified());
        // Undoing the only step brings back the opened map and clears the modified mark.
        QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.window.model().map() == shipped);
        QVERIFY(!w.window.isWindowModified());
        QTest::keyClick(&w.window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.window.model().map().grid.at(6, 1, kLayerObject), 1);
    }

    void aRefusedFileLeavesTheMapBeingEditedAsItWas() {
        WindowUnderTest w;
        QVERIFY(w.window.openMap(kMaps + "11.map"));
        drag(w.window.board(), {1, 1}, {2, 1});
        const MapImage edited = w.window.model().map();
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.map");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("vaskorr-map 1\ngrid\n|\x01|\n", 22));
        file.close();
        // The file is refused, and exactly one message names its path.
        QVERIFY(!w.window.openMap(bad));
        QCOMPARE(w.told.size(), 1);
        QVERIFY2(w.told[0].contains(bad), qPrintable(w.told[0]));
        // The edited map, its undo history and the open file's path are all untouched.
        QVERIFY(w.window.model().map() == edited);
        QVERIFY(w.window.model().canUndo());
        QVERIFY(w.window.filePath().endsWith("11.map"));
    }

    void choosingAFindingMarksAndShowsItsCell() {
        WindowUnderTest w;
        QVERIFY(w.window.openMap(kMaps + "11.map"));
        QCOMPARE(w.window.faults()->faultCount(), 0);
        // A start square on the wall at the board's far corner, walled off from the others.
        w.window.palette()->choose('1');
        const CellPos far{33, 26};
        // A start square on a wall cell at (33, 26) is enough to raise findings.
        drag(w.window.board(), far, far);
        QVERIFY(w.window.faults()->faultCount() > 0);
        QListWidgetItem* line = nullptr;
        // Each finding's text starts with its cell, so the line for (33, 26) is found by prefix.
        for (int row = 0; row < w.window.faults()->count(); ++row)
            if (w.window.faults()->item(row)->text().startsWith("(33, 26)"))
                line = w.window.faults()->item(row);
        QVERIFY(line);
        auto* scroll = qobject_cast<QScrollArea*>(w.window.centralWidget());
        // At 48 pixels a cell, with the scroll reset to the origin, the far cell lies outside the
        // viewport.
        w.window.board()->setCellPixels(48);  // the far corner well out of view
        scroll->ensureVisible(0, 0);
        auto inView = [&] {
            // While scrolled, the board's pos is the negative of the scroll offset. So -pos and
            // the viewport size give the visible part in board coordinates.
            const QRect shown(-w.window.board()->pos(), scroll->viewport()->size());
            return shown.contains(w.window.board()->cellRect(far).center());
        };
        QVERIFY(!inView());
        // Choosing the finding marks its cell and scrolls the board until the cell is in view.
        w.window.faults()->setCurrentItem(line);
        QVERIFY(w.window.board()->markedCell() == far);
        QVERIFY(inView());
        w.window.palette()->choose('#');  // mended: the frame goes with its finding
        drag(w.window.board(), far, far);
        // Painting a wall over the cell removes the finding, and the mark goes with it.
        QVERIFY(!w.window.board()->markedCell());
    }

    void savedSourceReopensAsTheSameMap() {
        WindowUnderTest w;
        QVERIFY(w.window.openMap(kMaps + "24.map"));
        w.window.palette()->choose('%');
        drag(w.window.board(), {10, 10}, {12, 10});
        QTemporaryDir dir;
        // A .txt path is written as map source text, and saving clears the modified mark.
        QVERIFY(w.window.saveMap(dir.filePath("mine.txt")));
        QVERIFY(!w.window.isWindowModified());
        const MapImage saved = w.window.model().map();
        QVERIFY(fileBytes(dir.filePath("mine.txt")).startsWith("# Vaskorr map source"));
        // The source opens back into a map equal to the one saved.
        QVERIFY(w.window.openMap(dir.filePath("mine.txt")));
        QVERIFY(w.window.model().map() == saved);
    }

    void f5StartsTheGameOnTheMapAsItStands() {
        // A stand-in for the game that keeps the map it was started on.
        QTemporaryDir dir;
        const QString game = dir.filePath("vaskorr");
        const QString received = dir.filePath("received.map");
        QFile script(game);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script copies its second argument to received only when the first is "--". So the
        // test passes only if Play runs the game as game -- path.
        script.write(QStringLiteral("#!/bin/sh\n[ \"$1\" = -- ] && cp \"$2\" '%1'\n")
                         .arg(received)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        WindowUnderTest w(game);
        QVERIFY(w.active);
        QVERIFY(w.window.openMap(kMaps + "24.map"));
        drag(w.window.board(), {10, 11}, {10, 11});  // not saved: Play still takes it
        QTest::keyClick(&w.window, Qt::Key_F5);
        // The game is run without waiting, so both checks retry until the file appears and is
        // complete.
        QTRY_VERIFY(QFile::exists(received));
        const std::vector<std::uint8_t> bytes = mapBytes(w.window.model().map());
        // Play writes the map as it stands in the model, unsaved edit included, in the binary .map
        // layout.
        QTRY_COMPARE(fileBytes(received), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size())));
        QVERIFY(w.told.isEmpty());
    }

    void theMissionAMapIsForIsOneStepAndTheCheckerHoldsItToIt() {
        WindowUnderTest w;
        QVERIFY(w.window.openMap(kMaps + "11.map"));
        QCOMPARE(w.window.faults()->faultCount(), 0);
        // Changing the mission is an undoable step, and the checker re-judges the map against the
        // new mission.
        w.window.setMission(2, 1);  // TORVAK 1 wants a console that KESH 1's map lacks
        QVERIFY(w.window.faults()->item(0)->text().contains("console"));
        QVERIFY(w.window.windowTitle().contains("TORVAK 1"));
        w.window.model().undo();
        // Setting the mission the map already has adds no step, so the redo entry survives.
        w.window.setMission(1, 1);  // what it is already: no step, and redo is kept
        QVERIFY(!w.window.model().canUndo());
        QVERIFY(w.window.model().canRedo());
        QCOMPARE(w.window.faults()->faultCount(), 0);
    }

    void savingASourceOverItsCommentsAsksFirst() {
        WindowUnderTest w;
        QVERIFY(w.active);
        QTemporaryDir dir;
        const QString path = dir.filePath("11.txt");
        QVERIFY(QFile::copy(VASKORR_MAP_SOURCES "/11.txt", path));
        const QByteArray written = fileBytes(path);
        QVERIFY(w.window.openMap(path));
        QStringList asked;
        w.window.ask = [&](const QString& question) {
            asked << question;
            // The first save is declined and the file stays as copied. The second is accepted and
            // replaces the file with generated source.
            return asked.size() > 1;  // no the first time, yes the second
        };
        QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].contains("comments"));
        QCOMPARE(fileBytes(path), written);
        QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fileBytes(path).startsWith("# Vaskorr map source"));
        // The file now holds the editor's own output with nothing to lose, so no question is
        // asked.
        QTest::keyClick(&w.window, Qt::Key_S, Qt::ControlModifier);  // nothing more to lose
        QCOMPARE(asked.size(), 2);
    }

    void anyValueOfACellCanBeSetAndTheCheckerSaysWhatItBreaks() {
        WindowUnderTest w;
        QVERIFY(w.window.openMap(kMaps + "11.map"));
        const CellPos c{8, 3};  // floor in the west hall
        // cellValues holds one value per layer, and any of them may be set to values no tool
        // paints.
        CellValues values = cellValues(w.window.model().map(), c);
        values[kLayerMarker] = 12;  // no marker the game knows
        values[kLayerSpare10] = -7;
        CellValuesDialog dialog(c, values);
        // The dialog starts with exactly the values it was given.
        QVERIFY(dialog.values() == values);
        w.window.setCellValues(c, dialog.values());
        QVERIFY(cellValues(w.window.model().map(), c) == values);
        auto saysOf = [&](const QString& start) {
            for (int row = 0; row < w.window.faults()->count(); ++row)
                if (w.window.faults()->item(row)->text().startsWith(start)) return true;
            return false;
        };
        // The checker reports the unknown marker and the odd layer value as separate findings,
        // each prefixed by the cell.
        QVERIFY(saysOf("(8, 3) marker"));
        QVERIFY(saysOf("(8, 3) layers"));
        QCOMPARE(w.window.model().undoLabel(), std::string("Cell Values"));
        QVERIFY(w.active);
        QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier);
        // One undo takes back all the values at once, and with them every finding.
        QCOMPARE(w.window.faults()->faultCount(), 0);
    }

    void theCommandLineTakesItsOptionsThenTheMapWhole() {
        struct Case {
            QStringList args;
            std::string map, screenshot;
            bool error;
        };
        const std::vector<Case> cases = {
            {{"my", "map.txt"}, "my map.txt", "", false},
            {{"--screenshot", "s.png", "--", "-odd.map"}, "-odd.map", "s.png", false},
            {{"a.map", "--help"}, "a.map --help", "", false},  // options end at the map
            {{"--seed", "3", "a.map"}, "", "", true},          // the game's option, not ours
        };
        for (const Case& c : cases) {
            const EditorCommandLine line = parseEditorCommandLine(c.args);
            QCOMPARE(line.mapPath, c.map);
            QCOMPARE(line.screenshot, c.screenshot);
            QCOMPARE(!line.error.empty(), c.error);
        }
    }

    void playWithoutTheGameSaysWhereItLooked() {
        WindowUnderTest w;
        // With no game at the path, play returns empty and one message names the path it tried.
        QVERIFY(w.window.play().isEmpty());
        QCOMPARE(w.told.size(), 1);
        QVERIFY(w.told[0].contains("/nonexistent/vaskorr"));
    }
};

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
