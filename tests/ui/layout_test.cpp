// SPDX-License-Identifier: GPL-3.0-or-later
// The window at any size: the board scaled to what the panel column leaves it (crisp from its own
// size up, smooth below), clicks mapped back to the board's pixels, nothing overlapping at
// 1024 x 600, the View menu's scales and full screen, and the geometry and scale kept from one
// start to the next; the menu bar's overflow arrow in the program's own style. Runs on an
// offscreen screen of 1920 x 1080 (screen-1920x1080.json).
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "board/overlay.h"
#include "board/view.h"
#include "board_scale.h"
#include "board_view.h"
#include "image_lists.h"
#include "ui_fixture.h"
#include "view_menu.h"
#include "window_placement.h"
#include "window_style.h"

using namespace vaskorr;
using namespace vaskorr::ui;
using namespace vaskorr::ui::test;

namespace {

const QString kProgramDir = QStringLiteral(VASKORR_BIN_DIR);
const QSize kSmallScreen(1024, 600);
const QSize kFullHd(1920, 1080);
const QRect kBoard(0, 0, kBoardWidth, kBoardHeight);

void resizeTo(MainWindow& window, QSize size) {
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QCoreApplication::sendPostedEvents();  // the layouts settle
}

// The rows of the tests of a scaled board: window sizes and scales.
void addScaledBoards() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale");
    QTest::newRow("1024 x 600, fit (smooth)") << kSmallScreen << kScaleFit;
    QTest::newRow("1920 x 1080, fit (crisp)") << kFullHd << kScaleFit;
    QTest::newRow("1920 x 1080, 1x in the middle") << kFullHd << 1;
}

// Opens KESH 1 in `w`, the window at `size` and its board at `scale`.
BoardView& openScaled(WindowUnderTest& w, const ProgramFolder& folder, QSize size, int scale) {
    w.openKesh(folder);
    resizeTo(*w.window, size);
    BoardView& board = *w.window->board();
    board.setScale(scale);
    return board;
}

QList<QWidget*> visibleChildren(const QWidget& parent) {
    QList<QWidget*> shown;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow()) shown << child;
    return shown;
}

QRect inWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Every visible widget under `parent` lies inside the window, clear of its visible siblings.
void checkNothingOverlaps(const QWidget& parent) {
    const QRect window = parent.window()->rect();
    const QList<QWidget*> children = visibleChildren(parent);
    for (qsizetype a = 0; a < children.size(); ++a) {
        const QWidget& child = *children[a];
        const QString name = child.metaObject()->className() + QString(" ") + child.objectName();
        QVERIFY2(window.contains(inWindow(child)), qPrintable(name + " leaves the window"));
        for (qsizetype b = a + 1; b < children.size(); ++b)
            QVERIFY2(!child.geometry().intersects(children[b]->geometry()),
                     qPrintable(name + " overlaps " + children[b]->objectName()));
        checkNothingOverlaps(child);
        if (QTest::currentTestFailed()) return;
    }
}

// The widget pixel at the middle of map cell (x, y) as the board shows it now.
QPoint middleOfCell(const BoardView& board, const GameState& s, int x, int y) {
    return board.placement().toWidget(cellRect(ViewWindow::of(s).mapToScreen(x, y))).center();
}

// Whether the 5 x 5 board pixels around (x, y) are all of one colour.
bool plainAround(const QImage& picture, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (picture.pixel(x + dx, y + dy) != picture.pixel(x, y)) return false;
    return true;
}

bool closeColours(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The action, or none where the window has no such action (the View menu lists only the scales
// that fit).
QAction* actionOrNone(const MainWindow& window, const QString& name) {
    return window.findChild<QAction*>(name);
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void theBoardIsPlacedInAnyWidget_data();
    void theBoardIsPlacedInAnyWidget();
    void initTestCase();
    void widgetAndBoardPixelsMapBothWays();
    void wholeScalesThatFitTheScreen();
    void savedGeometriesMustFitTheScreens_data();
    void savedGeometriesMustFitTheScreens();

    void nothingOverlapsOnASmallScreen();
    void theBoardGrowsWithTheWindow();
    void theBoardShownIsItsPictureScaled_data();
    void theBoardShownIsItsPictureScaled();
    void aClickAtAScaledPositionReachesItsCell_data();
    void aClickAtAScaledPositionReachesItsCell();
    void theViewMenuScalesTheBoard();
    void fullScreenFillsTheScreenAndComesBack();
    void geometryAndScaleAreKept();
    void aGeometryOffTheScreensOrDamagedFallsBackToOneThatFits_data();
    void aGeometryOffTheScreensOrDamagedFallsBackToOneThatFits();
    void aNarrowMenuBarShowsItsOverflowArrow();
};

void LayoutTest::initTestCase() {
    QApplication::setStyle(new WindowStyle);  // as the program sets it
    // The real art, so that what the board shows can be told apart.
    QString error;
    QVERIFY2(ImageLists::shared().load(kProgramDir, error), qPrintable(error));
}

void LayoutTest::theBoardIsPlacedInAnyWidget_data() {
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRectF>("drawn");
    QTest::addColumn<double>("deviceCell");
    QTest::addColumn<bool>("smooth");
    QTest::newRow("its own size") << QSize(992, 576) << 1.0 << kScaleFit << QRectF(0, 0, 992, 576)
                                  << 32.0 << false;
    QTest::newRow("twice") << QSize(1984, 1152) << 1.0 << kScaleFit << QRectF(0, 0, 1984, 1152)
                           << 64.0 << false;
    // 51.6 by the width, 50 by the height: whole cells of 50, centred across.
    QTest::newRow("wide") << QSize(1600, 900) << 1.0 << kScaleFit << QRectF(25, 0, 1550, 900)
                          << 50.0 << false;
    QTest::newRow("a whole cell less than fits")
        << QSize(1600, 917) << 1.0 << kScaleFit << QRectF(25, 8, 1550, 900) << 50.0 << false;
    // Below the art's own size the board fits exactly, scaled smoothly.
    QTest::newRow("small") << QSize(620, 400) << 1.0 << kScaleFit << QRectF(0, 20, 620, 360) << 20.0
                           << true;
    // A high-density screen: whole device pixels, even where a logical one is half of two.
    QTest::newRow("two device pixels each")
        << QSize(992, 576) << 2.0 << kScaleFit << QRectF(0, 0, 992, 576) << 64.0 << false;
    QTest::newRow("crisp in device pixels only")
        << QSize(600, 400) << 2.0 << kScaleFit << QRectF(5.5, 29, 589, 342) << 38.0 << false;
    QTest::newRow("1x in a large widget")
        << QSize(1920, 1000) << 1.0 << 1 << QRectF(464, 212, 992, 576) << 32.0 << false;
    QTest::newRow("2x at two device pixels")
        << QSize(1984, 1152) << 2.0 << 2 << QRectF(0, 0, 1984, 1152) << 128.0 << false;
    QTest::newRow("2x shrinks where it cannot fit")
        << QSize(620, 400) << 1.0 << 2 << QRectF(0, 20, 620, 360) << 20.0 << true;
    QTest::newRow("nothing at all")
        << QSize(0, 0) << 1.0 << kScaleFit << QRectF(0, 0, 31, 18) << 1.0 << true;
}

void LayoutTest::theBoardIsPlacedInAnyWidget() {
    QFETCH(QSize, widget);
    QFETCH(double, ratio);
    QFETCH(int, scale);
    QFETCH(QRectF, drawn);
    QFETCH(double, deviceCell);
    QFETCH(bool, smooth);
    const BoardPlacement placement = placeBoard(widget, ratio, scale);
    QCOMPARE(placement.drawn, drawn);
    QCOMPARE(placement.deviceCell, deviceCell);
    QCOMPARE(placement.smooth, smooth);
}

void LayoutTest::widgetAndBoardPixelsMapBothWays() {
    for (const BoardPlacement& placement :
         {placeBoard({992, 576}, 1, kScaleFit), placeBoard({1600, 917}, 1, kScaleFit),
          placeBoard({733, 425}, 1, kScaleFit), placeBoard({600, 400}, 2, kScaleFit),
          placeBoard({1920, 1000}, 1, 1)}) {
        for (int sy = 0; sy < kViewRows; ++sy) {
            for (int sx = 0; sx < kViewColumns; ++sx) {
                const QRect cell = cellRect({sx, sy});
                const QRect onScreen = placement.toWidget(cell);
                QVERIFY(placement.drawn.toAlignedRect().contains(onScreen));
                const QPoint back = placement.toBoard(QPointF(onScreen.center()));
                QVERIFY2(cell.contains(back), qPrintable(QString("cell %1, %2 at %3 wide")
                                                             .arg(sx)
                                                             .arg(sy)
                                                             .arg(placement.drawn.width())));
                QVERIFY(placement.toBoard(onScreen).contains(cell));
            }
        }
        // The margins are off the board.
        QVERIFY(
            !BoardPlacement::onBoard(placement.toBoard(placement.drawn.topLeft() - QPointF(1, 1))));
        QVERIFY(!BoardPlacement::onBoard(placement.toBoard(placement.drawn.bottomRight())));
    }
}

void LayoutTest::wholeScalesThatFitTheScreen() {
    const QSize around(290, 210);
    QCOMPARE(wholeScalesThatFit({1024, 600}, around), QList<int>{});
    QCOMPARE(wholeScalesThatFit({1920, 1040}, around), QList<int>{1});
    QCOMPARE(wholeScalesThatFit({3840, 2100}, around), (QList<int>{1, 2, 3}));
    QCOMPARE(wholeScalesThatFit({992 + 290, 576 + 210}, around), QList<int>{1});
    QCOMPARE(wholeScalesThatFit({992 + 289, 4000}, around), QList<int>{});
}

void LayoutTest::savedGeometriesMustFitTheScreens_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("fits");
    QTest::newRow("on the left one") << QRect(100, 100, 1200, 800) << true;
    QTest::newRow("across both") << QRect(1500, 100, 1200, 800) << true;
    QTest::newRow("below the right one") << QRect(2000, 900, 1200, 800) << false;
    QTest::newRow("where a third was") << QRect(3900, 0, 1200, 800) << false;
    QTest::newRow("larger than any") << QRect(0, 0, 3000, 1200) << false;
    QTest::newRow("empty") << QRect() << false;
}

void LayoutTest::savedGeometriesMustFitTheScreens() {
    QFETCH(QRect, frame);
    QFETCH(bool, fits);
    // Two screens side by side, the right one shorter.
    QCOMPARE(fitsOnScreens(frame, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1000)}), fits);
    const QRect fallback = defaultWindowRect(frame.size(), QRect(0, 0, 1920, 1080));
    QVERIFY(fitsOnScreens(fallback, {QRect(0, 0, 1920, 1080)}));
}

void LayoutTest::nothingOverlapsOnASmallScreen() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    MainWindow& window = *w.window;
    // The column of controls fits under the menu bar, and so does the whole window.
    const int column = window.findChild<QWidget*>("VaskorrPanelColumn")->minimumSizeHint().height();
    QVERIFY2(column + window.menuBar()->height() <= kSmallScreen.height(),
             qPrintable(QString("the column needs %1 pixels").arg(column)));
    QVERIFY(window.minimumSizeHint().width() <= kSmallScreen.width());
    QVERIFY(window.minimumSizeHint().height() <= kSmallScreen.height());

    resizeTo(window, kSmallScreen);
    checkNothingOverlaps(window);
    // The whole view of 31 x 18 cells shows on the board, none of it cut.
    const BoardView& board = *window.board();
    const BoardPlacement placement = board.placement();
    QVERIFY(QRectF(board.rect()).contains(placement.drawn));
    QCOMPARE(placement.toWidget(kBoard), placement.drawn.toAlignedRect());
    QVERIFY(placement.deviceCell >= kSmallestCell);
    // Every button shows whole.
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible())
            QVERIFY2(button->height() >= button->minimumSizeHint().height(),
                     qPrintable(button->objectName()));
}

void LayoutTest::theBoardGrowsWithTheWindow() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    w.openKesh(folder);
    resizeTo(*w.window, kFullHd);
    checkNothingOverlaps(*w.window);
    const BoardPlacement placement = w.window->board()->placement();
    QVERIFY2(
        placement.drawn.width() * placement.drawn.height() >= 2.0 * kBoardWidth * kBoardHeight,
        qPrintable(
            QString("drawn %1 x %2").arg(placement.drawn.width()).arg(placement.drawn.height())));
    QVERIFY(!placement.smooth);
    QCOMPARE(placement.deviceCell, std::floor(placement.deviceCell));
}

void LayoutTest::theBoardShownIsItsPictureScaled_data() {
    addScaledBoards();
}

void LayoutTest::theBoardShownIsItsPictureScaled() {
    QFETCH(QSize, size);
    QFETCH(int, scale);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    BoardView& board = openScaled(w, folder, size, scale);
    const GameState& s = w.window->game().s;
    QImage expected = renderBoard(s, ImageLists::shared());
    {
        QPainter painter(&expected);
        paintOverlay(painter, s, expected.rect(), board.sightZoneShown());
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    const QImage shown = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const BoardPlacement placement = board.placement();
    // Where the art is plain around a board pixel, the screen shows that pixel's colour at the
    // place the placement gives it; smooth scaling may round a shade.
    const int tolerance = placement.smooth ? 2 : 0;
    int compared = 0;
    for (int by = 2; by < kBoardHeight - 2; by += 5) {
        for (int bx = 2; bx < kBoardWidth - 2; bx += 5) {
            if (!plainAround(expected, bx, by)) continue;
            const QPoint at = placement.toWidget(QRect(bx, by, 1, 1)).center();
            const QRgb got = shown.pixel(at), want = expected.pixel(bx, by);
            QVERIFY2(closeColours(got, want, tolerance),
                     qPrintable(QString("board pixel %1, %2 at %3, %4: %5, not %6")
                                    .arg(bx)
                                    .arg(by)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(got, 8, 16)
                                    .arg(want, 8, 16)));
            ++compared;
        }
    }
    QVERIFY2(compared > 2000, qPrintable(QString::number(compared)));
    // The margins are black.
    if (placement.drawn.left() >= 1) QCOMPARE(shown.pixel(0, shown.height() / 2), qRgb(0, 0, 0));
}

void LayoutTest::aClickAtAScaledPositionReachesItsCell_data() {
    addScaledBoards();
}

void LayoutTest::aClickAtAScaledPositionReachesItsCell() {
    QFETCH(QSize, size);
    QFETCH(int, scale);
    ProgramFolder folder;
    WindowUnderTest w(folder);
    BoardView& board = openScaled(w, folder, size, scale);
    // Two free start squares beside the squad; the selected marine goes where he is clicked.
    w.window->run([](Game& g) {
        for (int x : {10, 11}) g.s.board.map.set(x, 6, kLayerMarker, kMarkerStartSquad1);
    });
    const GameState& s = w.window->game().s;
    QVERIFY(openStartSquare(s, 11, 6));
    const auto& marine = s.board.marines[static_cast<std::size_t>(s.turn.selectedMarine)];
    QTest::mouseClick(&board, Qt::LeftButton, {}, middleOfCell(board, s, 11, 6));
    QCOMPARE(int(marine.x), 11);
    QCOMPARE(int(marine.y), 6);
    // A click in the margin around the board reaches no cell.
    if (board.placement().drawn.left() >= 1) {
        QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(0, board.height() / 2));
        QCOMPARE(int(marine.x), 11);
        QCOMPARE(int(marine.y), 6);
    }
}

void LayoutTest::theViewMenuScalesTheBoard() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    MainWindow& window = *w.window;
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
    QVERIFY2(menus.contains("&View"), qPrintable(menus.join(' ')));
    auto* scaleMenu = window.findChild<QMenu*>("mnuScale");
    QVERIFY(scaleMenu);
    // Fit at first; on a screen of 1920 x 1080 the board has room at its own size, not twice.
    resizeTo(window, {1400, 900});
    window.viewMenu()->listScales();  // as the menu does when it opens
    QVERIFY(action(window, "mnuScaleFit")->isChecked());
    QCOMPARE(window.board()->scale(), kScaleFit);
    QVERIFY(actionOrNone(window, "mnuScale1"));
    QVERIFY(!actionOrNone(window, "mnuScale2"));

    action(window, "mnuScale1")->trigger();
    QCOMPARE(window.board()->scale(), 1);
    QVERIFY(action(window, "mnuScale1")->isChecked());
    QVERIFY(!action(window, "mnuScaleFit")->isChecked());
    QCOMPARE(QSettings().value("view/scale").toInt(), 1);
    // The window takes the size that shows the board at one pixel per pixel.
    QTRY_COMPARE(window.board()->size(), QSize(kBoardWidth, kBoardHeight));
    QCOMPARE(window.board()->placement().drawn, QRectF(kBoard));
    checkNothingOverlaps(window);

    // Listed again when the menu opens, the choice still checked.
    window.viewMenu()->listScales();
    QVERIFY(action(window, "mnuScale1")->isChecked());
    action(window, "mnuScaleFit")->trigger();
    QCOMPARE(window.board()->scale(), kScaleFit);
    QCOMPARE(QSettings().value("view/scale").toInt(), kScaleFit);
}

void LayoutTest::fullScreenFillsTheScreenAndComesBack() {
    ProgramFolder folder;
    WindowUnderTest w(folder);
    MainWindow& window = *w.window;
    QAction* fullScreen = action(window, "mnuFullScreen");
    QCOMPARE(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
    const QRect before = window.geometry();
    fullScreen->trigger();
    QVERIFY(window.isFullScreen());
    QVERIFY(fullScreen->isChecked());
    QTRY_COMPARE(window.geometry(), window.screen()->geometry());
    const BoardPlacement placement = window.board()->placement();
    QVERIFY(placement.drawn.width() * placement.drawn.height() >= 2.0 * kBoardWidth * kBoardHeight);
    checkNothingOverlaps(window);

    fullScreen->trigger();
    QVERIFY(!window.isFullScreen());
    QVERIFY(!fullScreen->isChecked());
    QTRY_COMPARE(window.geometry(), before);
}

void LayoutTest::geometryAndScaleAreKept() {
    ProgramFolder folder;
    const QRect placed(130, 70, 1300, 860);
    {
        WindowUnderTest first(folder);
        action(*first.window, "mnuScale1")->trigger();
        first.window->setGeometry(placed);
        QTRY_COMPARE(first.window->geometry(), placed);
        first.window->close();
    }
    WindowUnderTest second(folder, WindowUnderTest::Settings::Kept);
    QCOMPARE(second.window->geometry(), placed);
    QCOMPARE(second.window->board()->scale(), 1);
    QVERIFY(action(*second.window, "mnuScale1")->isChecked());
}

void LayoutTest::aGeometryOffTheScreensOrDamagedFallsBackToOneThatFits_data() {
    QTest::addColumn<QRect>("placed");  // empty: a damaged setting
    QTest::newRow("beyond the screen") << QRect(2500, 1400, 1100, 700);
    QTest::newRow("larger than the screen") << QRect(0, 30, 2600, 1500);
    QTest::newRow("damaged") << QRect();
}

void LayoutTest::aGeometryOffTheScreensOrDamagedFallsBackToOneThatFits() {
    QFETCH(QRect, placed);
    ProgramFolder folder;
    QByteArray saved = "not a geometry";
    if (!placed.isEmpty()) {
        WindowUnderTest first(folder);
        first.window->setGeometry(placed);
        QTRY_COMPARE(first.window->geometry(), placed);
        saved = first.window->saveGeometry();
    }
    QStandardPaths::setTestModeEnabled(true);
    QSettings().setValue("window/geometry", saved);
    QSettings().setValue("view/scale", "banana");
    WindowUnderTest second(folder, WindowUnderTest::Settings::Kept);
    const QRect screen = second.window->screen()->availableGeometry();
    QVERIFY2(screen.contains(second.window->geometry()),
             qPrintable(QString("%1 %2 %3 x %4")
                            .arg(second.window->x())
                            .arg(second.window->y())
                            .arg(second.window->width())
                            .arg(second.window->height())));
    QCOMPARE(second.window->board()->scale(), kScaleFit);
}

// The arrow is painted, not read from a file: it must show, in the button's text colour.
void LayoutTest::aNarrowMenuBarShowsItsOverflowArrow() {
    QMainWindow window;
    for (int k = 0; k < 12; ++k) window.menuBar()->addMenu(QString("Menu %1").arg(k));
    window.resize(220, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* more = window.menuBar()->findChild<QToolButton*>();
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    const QImage arrow =
        more->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(arrow.size(), QSize(16, 16));
    const QColor ink = more->palette().color(QPalette::Active, QPalette::ButtonText);
    int inked = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            if (qAlpha(arrow.pixel(x, y)) > 128) {
                ++inked;
                QVERIFY(closeColours(arrow.pixel(x, y), ink.rgb(), 40));
            }
    QVERIFY2(inked >= 10 && inked <= 128, qPrintable(QString::number(inked)));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
