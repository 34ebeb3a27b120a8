// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells and shows a player beside the rules: the event log (grouped by turn and
// phase, a line with a cell centring the board), the buttons' tips with their costs, the sight
// and fire zone shaded by the rules' own sight grades, and the open start squares while the squad
// is placed.
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "board/control_panel.h"
#include "board/overlay.h"
#include "board/sight.h"
#include "board/view.h"
#include "board_view.h"
#include "control_panel_widget.h"
#include "event_log.h"
#include "turn/controls.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

QStringList lineTexts(const QListWidget& list) {
    QStringList texts;
    for (int k = 0; k < list.count(); ++k) texts << list.item(k)->text();
    return texts;
}

// The overlay alone, painted over a transparent board: which cells it shades.
QImage overlayOf(const GameState& s, bool sightZone) {
    QImage picture(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintOverlay(painter, s, picture.rect(), sightZone);
    return picture;
}

QRgb centreOf(const QImage& picture, int sx, int sy) {
    const QRect cell = cellRect({sx, sy});
    return picture.pixel(cell.center());
}

}  // namespace

class GuidanceTest : public QObject {
    Q_OBJECT
  private slots:
    void theLogTellsEachPhaseUnderItsHeading();
    void aLineWithACellCentresTheBoard();
    void everyButtonTipNamesItsCost();
    void theSightShadeIsTheSightRule();
    void openStartSquaresAreShadedDuringPlacement();
    void theObjectiveStatusFollowsProgress();
};

void GuidanceTest::theLogTellsEachPhaseUnderItsHeading() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    EventLog* log = w.window->eventLog();
    QVERIFY(log);
    // Fire with nothing in sight: refused, and the log says why.
    w.window->run([](Game& g) { g.panel[Button::Fire].enabled = true; });
    QTest::mouseClick(w.window->controlPanel()->button(Button::Fire), Qt::LeftButton);
    QVERIFY(lineTexts(*log).contains("Turn 1: marines"));
    QVERIFY(lineTexts(*log).contains("No target in sight"));
    // The Skarrid phase comes under its own heading and ends with its summary.
    QTest::mouseClick(w.window->controlPanel()->button(Button::Turn), Qt::LeftButton);
    const QStringList lines = lineTexts(*log);
    const int skarrid = static_cast<int>(lines.indexOf("Turn 1: Skarrid"));
    QVERIFY2(skarrid >= 0, qPrintable(lines.join(" | ")));
    QVERIFY(lines.last().contains("blip") || lines.last().contains("without contact"));
    QCOMPARE(log->item(log->count() - 1)->font().bold(), true);
    // The newest line is in view.
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
}

void GuidanceTest::aLineWithACellCentresTheBoard() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    EventLog* log = w.window->eventLog();
    GameEvent door;
    door.kind = EventKind::Door;
    door.text = "Door opened";
    door.cell = Cell{20, 11};
    w.window->platform().gameEvent(door);
    QListWidgetItem* line = log->item(log->count() - 1);
    QVERIFY(line->text().startsWith("Door opened"));
    GameState expected = w.window->game().s;
    expected.view.centerX = 20;
    expected.view.centerY = 11;
    clampViewCentre(expected);
    log->scrollToItem(line);
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualItemRect(line).center());
    QCOMPARE(w.window->game().s.view.centerX, expected.view.centerX);
    QCOMPARE(w.window->game().s.view.centerY, expected.view.centerY);
}

void GuidanceTest::everyButtonTipNamesItsCost() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    for (const ButtonControl& control : buttonControls()) {
        const QString tip = w.window->controlPanel()->button(control.button)->toolTip();
        QVERIFY2(!tip.isEmpty(), control.name.data());
        const int cost = buttonCost(w.window->game(), control.button);
        if (cost > 0)
            QVERIFY2(tip.contains(QString("Costs %1 point").arg(cost)), qPrintable(tip));
        // Every button has a key in the window; where the game has one, it is that key.
        QVERIFY2(tip.contains(QString("Key %1.").arg(QString::fromUtf8(control.shortcut.data(),
                                                                        qsizetype(control.shortcut.size())))),
                 qPrintable(tip));
        if (control.key != 0)
            QCOMPARE(QString::fromUtf8(control.shortcut.data(), qsizetype(control.shortcut.size())),
                     QString(QChar(control.key).toUpper()));
    }
    // The fire button says why it is off.
    w.window->run([](Game& g) {
        g.s.turn.commandPoints = 0;
        g.s.board.marines[static_cast<std::size_t>(g.s.turn.selectedMarine)].actionPoints = 0;
        refreshPanel(g);
    });
    const QString fire = w.window->controlPanel()->button(Button::Fire)->toolTip();
    QVERIFY(!w.window->controlPanel()->button(Button::Fire)->isEnabled());
    QVERIFY2(fire.contains("Not enough points"), qPrintable(fire));
}

void GuidanceTest::theSightShadeIsTheSightRule() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    w.beginMission();
    const GameState& s = w.window->game().s;
    const MarineRecord& m = s.board.marines[static_cast<std::size_t>(s.turn.selectedMarine)];
    const QImage picture = overlayOf(s, true);
    const ViewWindow view = ViewWindow::of(s);
    int seen = 0;
    for (int sy = 0; sy < kViewRows; ++sy) {
        for (int sx = 0; sx < kViewColumns; ++sx) {
            const int x = view.mapX(sx), y = view.mapY(sy);
            const i16 grade = inUsedArea(s, x, y) ? sightGradeOfWorkingCells(s, {m.x, m.y}, {x, y})
                                                  : i16{kSightNone};
            const QRgb pixel = centreOf(picture, sx, sy);
            QCOMPARE(qAlpha(pixel) != 0, grade > kSightNone);
            if (grade > kSightNone) ++seen;
            // The storm kinter reaches the frontal zone: a second shade.
            if (grade >= kSightFrontalFar) QVERIFY(qRed(pixel) > qBlue(pixel));
            if (grade == kSightSide) QVERIFY(qBlue(pixel) > qRed(pixel));
        }
    }
    QVERIFY(seen > 0);
    // Off, nothing is shaded once the squad is placed.
    const QImage off = overlayOf(s, false);
    QCOMPARE(off, [&] {
        QImage none(off.size(), off.format());
        none.fill(Qt::transparent);
        return none;
    }());
}

void GuidanceTest::openStartSquaresAreShadedDuringPlacement() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    // The deck's five start squares hold the squad: two more are free.
    w.window->run([](Game& g) {
        for (int x : {10, 11}) g.s.board.map.set(x, 6, kLayerMarker, kMarkerStartSquad1);
    });
    const GameState& s = w.window->game().s;
    const QImage picture = overlayOf(s, false);
    const ViewWindow view = ViewWindow::of(s);
    int shaded = 0;
    for (int sy = 0; sy < kViewRows; ++sy) {
        for (int sx = 0; sx < kViewColumns; ++sx) {
            const int x = view.mapX(sx), y = view.mapY(sy);
            const bool open = openStartSquare(s, x, y);
            QCOMPARE(qAlpha(centreOf(picture, sx, sy)) != 0, open);
            shaded += open;
        }
    }
    QCOMPARE(shaded, 2);
    // Only cells a placement click would take: never a marine's cell, never the floor outside.
    for (const MarineRecord& m : s.board.marines)
        if (m.onBoard == 1) QVERIFY(!openStartSquare(s, m.x, m.y));
}

void GuidanceTest::theObjectiveStatusFollowsProgress() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    QCOMPARE(w.window->objectiveStatusLabel()->text(), QString("No mission open"));
    w.openKesh(folder);
    // KESH 1: the room to burn against the fuel, and the turn.
    QString text = w.window->objectiveStatusLabel()->text();
    QVERIFY2(text.startsWith("FLAME SOUTH ROOM\nSquares to burn 9"), qPrintable(text));
    QVERIFY2(text.endsWith("Turn 1"), qPrintable(text));
    // As KESH 2 with twelve kills, then a thirteenth: the status follows each order.
    w.window->run([](Game& g) {
        g.s.mission.number = 2;
        g.s.progress.killCount = 12;
    });
    QVERIFY(w.window->objectiveStatusLabel()->text().contains("Kills 12/30"));
    w.window->run([](Game& g) { ++g.s.progress.killCount; });
    QVERIFY(w.window->objectiveStatusLabel()->text().contains("Kills 13/30"));
    // The log was told of the progress too.
    EventLog* log = w.window->eventLog();
    QVERIFY(log->item(log->count() - 1)->text().startsWith("Objective: Kills 13/30"));
}

QTEST_MAIN(GuidanceTest)
#include "guidance_test.moc"
