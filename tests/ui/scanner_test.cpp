// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner: its scale by the map's shape, the colours of floor, units, doors and fire, and
// its clicks (left looks there, right moves the scanner).
#include <QImage>
#include <QPainter>
#include <QTest>

#include "scanner_picture.h"
#include "scanner_widget.h"
#include "state/game_state.h"
#include "ui_fixture.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

constexpr int kWidth = ScannerWidget::kSize;

QImage draw(const GameState& s) {
    QImage image(kWidth, kWidth, QImage::Format_RGB32);
    QPainter painter(&image);
    paintScanner(painter, s, kWidth);
    return image;
}

// A 30 x 20 deck of floor, every cell empty; centred away from the cells the tests look at.
GameState deck() {
    GameState s;
    s.board.maxX = 30;
    s.board.maxY = 20;
    s.view.centerX = 40;
    s.view.centerY = 40;
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 30; ++x) s.board.map.set(x, y, kLayerFloor, 1);
    return s;
}

// Colour at the middle of cell (x, y) and at its corner.
QColor middle(const QImage& image, const GameState& s, int x, int y) {
    const int scale = scannerScale(s, kWidth);
    return image.pixelColor(x * scale + scale / 2, y * scale + scale / 2);
}
QColor corner(const QImage& image, const GameState& s, int x, int y) {
    const int scale = scannerScale(s, kWidth);
    return image.pixelColor(x * scale, y * scale);
}

}  // namespace

class ScannerTest : public QObject {
    Q_OBJECT
  private slots:
    void scaleFitsTheLongerSide_data();
    void scaleFitsTheLongerSide();
    void cellColours();
    void closedDoorHidesTheUnitAndLiesAcrossTheCorridor();
    void leftClickLooksThereRightClickMovesTheScanner();
};

void ScannerTest::scaleFitsTheLongerSide_data() {
    QTest::addColumn<int>("minX");
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("minY");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<int>("scale");
    QTest::newRow("no map") << 0 << 0 << 0 << 0 << 1;
    QTest::newRow("wider than tall") << 0 << 38 << 0 << 10 << 4;   // 160 / 40
    QTest::newRow("taller than wide") << 0 << 10 << 0 << 50 << 3;  // 160 / 52
    QTest::newRow("offset area") << 20 << 38 << 30 << 48 << 8;     // 160 / 20
}

void ScannerTest::scaleFitsTheLongerSide() {
    QFETCH(int, minX);
    QFETCH(int, maxX);
    QFETCH(int, minY);
    QFETCH(int, maxY);
    QFETCH(int, scale);
    GameState s;
    s.board.minX = wrap16(minX);
    s.board.maxX = wrap16(maxX);
    s.board.minY = wrap16(minY);
    s.board.maxY = wrap16(maxY);
    QCOMPARE(scannerScale(s, kWidth), scale);
}

void ScannerTest::cellColours() {
    GameState s = deck();
    s.board.map.set(3, 3, kLayerOccupant, kOccupantMarine);
    s.board.map.set(5, 3, kLayerOccupant, kOccupantSkarrid);
    s.board.map.set(7, 3, kLayerOccupant, kOccupantBlip);
    s.board.map.set(9, 3, kLayerOccupant, kOccupantSkarrid);
    s.board.map.set(9, 3, kLayerFire, kFireBurning2);
    s.board.map.set(11, 3, kLayerOccupant, kOccupantMarine);
    s.board.map.set(11, 3, kLayerDoor, kDoorOpen);
    const QImage image = draw(s);
    QCOMPARE(corner(image, s, 2, 2), scanner_colours::kFloor);
    QCOMPARE(corner(image, s, 3, 3), scanner_colours::kFloor);
    QCOMPARE(middle(image, s, 3, 3), scanner_colours::kMarine);
    QCOMPARE(middle(image, s, 5, 3), scanner_colours::kSkarrid);
    QCOMPARE(middle(image, s, 7, 3), scanner_colours::kBlip);
    QCOMPARE(middle(image, s, 9, 3), scanner_colours::kFire);     // fire over the Skarrid
    QCOMPARE(middle(image, s, 11, 3), scanner_colours::kMarine);  // in an open door
    QCOMPARE(middle(image, s, 31, 30), scanner_colours::kBackground);
}

void ScannerTest::closedDoorHidesTheUnitAndLiesAcrossTheCorridor() {
    GameState s = deck();
    const int scale = scannerScale(s, kWidth);
    s.board.map.set(4, 4, kLayerDoor, kDoorClosed);
    s.board.map.set(4, 4, kLayerOccupant, kOccupantMarine);
    s.board.map.set(6, 19, kLayerDoor, kDoorClosed);  // nothing below it: the bar stands upright
    const QImage image = draw(s);
    QCOMPARE(middle(image, s, 4, 4), scanner_colours::kClosedDoor);
    // Floor below: the bar spans the cell's width, leaving the top rows grey.
    QCOMPARE(image.pixelColor(4 * scale, 4 * scale + scale / 2), scanner_colours::kClosedDoor);
    QCOMPARE(image.pixelColor(4 * scale + scale / 2, 4 * scale), scanner_colours::kFloor);
    // Upright: spans the height, the left columns stay grey.
    QCOMPARE(image.pixelColor(6 * scale + scale / 2, 19 * scale), scanner_colours::kClosedDoor);
    QCOMPARE(image.pixelColor(6 * scale, 19 * scale + scale / 2), scanner_colours::kFloor);
}

void ScannerTest::leftClickLooksThereRightClickMovesTheScanner() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    GameState& s = w.window->game().s;
    ScannerWidget* scanner = w.window->scanner();
    const int scale = scannerScale(s, kWidth);
    s.board.maxX = 50;  // room for the view to move anywhere
    s.board.maxY = 50;
    const int wide = scannerScale(s, kWidth);
    QTest::mouseClick(scanner, Qt::LeftButton, {}, QPoint(25 * wide + 1, 30 * wide + 1));
    QCOMPARE(int(s.view.centerX), 25);
    QCOMPARE(int(s.view.centerY), 30);
    QVERIFY(scale >= wide);

    const bool right = w.window->scannerOnRight();
    const int x = scanner->mapTo(w.window.get(), QPoint(0, 0)).x();
    QTest::mouseClick(scanner, Qt::RightButton);
    QCOMPARE(w.window->scannerOnRight(), !right);
    QCoreApplication::processEvents();
    QVERIFY(scanner->mapTo(w.window.get(), QPoint(0, 0)).x() != x);
    QCOMPARE(int(s.view.centerX), 25);  // the view stays
}

QTEST_MAIN(ScannerTest)
#include "scanner_test.moc"
