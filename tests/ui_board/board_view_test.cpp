// SPDX-License-Identifier: GPL-3.0-or-later
// The board view with the real bitmaps: every pixel of a cell is what its composed bitmaps give
// when laid over one another through the key colour, at one pixel per board pixel or scaled up
// whole (QT_SCALE_FACTOR=2). Also the loading of the image lists, the single-cell repaint, the
// mouse and the blip timer.
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "board/cell_picture.h"
#include "board_view.h"
#include "cli/recording_platform.h"
#include "image_lists.h"

using namespace vaskorr;
using namespace vaskorr::ui;

namespace {

const QString kProgramDir = QStringLiteral(VASKORR_PROGRAM_DIR);

QString fileOf(ImageRef ref) {
    for (const ImageRow& row : imageRows())
        if (row.list == ref.list && row.position == ref.position)
            return kProgramDir + "/bmp/" + QString::fromStdString(row.file);
    return {};
}

// Lays a bitmap file over `base` at (dx, dy): every pixel but those of the key colour covers.
void layKeyed(QImage& base, ImageRef ref, int dx, int dy) {
    const QImage top = QImage(fileOf(ref)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!top.isNull(), qPrintable(fileOf(ref)));
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x)
            if (top.pixel(x, y) != kKeyColour && base.rect().contains(x + dx, y + dy))
                base.setPixel(x + dx, y + dy, top.pixel(x, y));
}

// The 32 x 32 pixels a cell should show: the pictures of it and its eight neighbours, then their
// rings and marks in the order of the full redraw (row by row), cut to the middle cell. No mark
// reaches further than a neighbour.
QImage expectedCell(const GameState& s, int x, int y) {
    QImage block(3 * kCellPixels, 3 * kCellPixels, QImage::Format_RGB32);
    block.fill(Qt::black);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            for (const ImageRef& image : composeCell(s, x + dx, y + dy).images)
                layKeyed(block, image, (dx + 1) * kCellPixels, (dy + 1) * kCellPixels);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CellPicture picture = composeCell(s, x + dx, y + dy);
            for (const auto& placed : {picture.ring, picture.small})
                if (placed)
                    layKeyed(block, placed->image, (dx + 1) * kCellPixels + placed->dx,
                             (dy + 1) * kCellPixels + placed->dy);
        }
    }
    return block.copy(kCellPixels, kCellPixels, kCellPixels, kCellPixels);
}

// Compares the cell's pixels on a board picture drawn at `scale` device pixels per board pixel.
bool cellMatches(const QImage& board, const GameState& s, int x, int y, int scale, QString& why) {
    const QImage want = expectedCell(s, x, y);
    const ScreenCell at = ViewWindow::of(s).mapToScreen(x, y);
    const QImage got = board.convertToFormat(QImage::Format_RGB32);
    for (int py = 0; py < kCellPixels * scale; ++py) {
        for (int px = 0; px < kCellPixels * scale; ++px) {
            const QRgb g =
                got.pixel(at.sx * kCellPixels * scale + px, at.sy * kCellPixels * scale + py);
            const QRgb w = want.pixel(px / scale, py / scale);
            if (g != w) {
                why = QString("cell (%1, %2) device pixel (%3, %4): got %5, want %6")
                          .arg(x)
                          .arg(y)
                          .arg(px)
                          .arg(py)
                          .arg(g, 8, 16)
                          .arg(w, 8, 16);
                return false;
            }
        }
    }
    return true;
}

// A deck of 33 x 31 cells seen from (20, 15): the view shows columns 4..34 (33 and 34 lie beyond
// the used area) and rows 6..23, with a few cells that use every layer.
GameState scene() {
    GameState s;
    s.board.maxX = 32;
    s.board.maxY = 30;
    s.view.centerX = 20;
    s.view.centerY = 15;
    s.turn.marinePhase = 1;
    for (int x = 9; x <= 12; ++x) s.board.map.set(x, 10, kLayerFloor, 3);
    // (10, 10): open door, blood, fresh flame, and the selected sergeant on overwatch with toxins.
    s.board.map.set(10, 10, kLayerDoor, kDoorOpen);
    s.board.map.set(10, 10, kLayerObject, kObjectBlood);
    s.board.map.set(10, 10, kLayerFire, kFireFresh2);
    s.board.map.set(10, 10, kLayerOccupant, kOccupantMarine);
    s.board.map.set(10, 10, kLayerIndex, 0);
    MarineRecord& m = s.board.marines[0];
    m = {.onBoard = 1,
         .facing = kEast,
         .x = 10,
         .y = 10,
         .actionPoints = 4,
         .weapons = kWeaponKinter,
         .closeCombat = kPowerSword,
         .weaponState = kWeaponOverwatch};
    m.cargo = kObjectToxins;
    // (4, 6), the view's top-left cell: burning floor.
    s.board.map.set(4, 6, kLayerFloor, 7);
    s.board.map.set(4, 6, kLayerFire, kFireBurning2);
    // (6, 12): a blip waiting off the floor.
    s.board.map.set(6, 12, kLayerOccupant, kOccupantBlip);
    s.board.map.set(6, 12, kLayerIndex, 2);
    s.board.blips[2] = {.state = kBlipOnBoard, .x = 6, .y = 12, .frame = 2};
    // (30, 20): an exit with the floor to its west; (25, 22): a wall.
    s.board.map.set(29, 20, kLayerFloor, 1);
    s.board.map.set(30, 20, kLayerMarker, kMarkerExit);
    s.board.map.set(25, 22, kLayerObject, 14);
    return s;
}

const std::vector<std::pair<int, int>> kSceneCells = {
    {10, 10}, {9, 10}, {4, 6}, {6, 12}, {30, 20}, {29, 20}, {25, 22}, {34, 10}, {20, 15}};

int sceneScale() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
               : 1;
}

// The board at one of its pixels per screen pixel, as the tests of its pixels expect.
void showAtItsOwnSize(BoardView& view) {
    view.resize(kBoardWidth, kBoardHeight);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void sendMove(QWidget& w, QPoint p, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
}

}  // namespace

class BoardViewTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(images_.load(kProgramDir, error), qPrintable(error));
    }

    void theKeyColourShowsWhatLiesBelow() {
        const QImage& none = images_.image({ImageList::FlameList, 5});  // transparent.bmp
        const QImage& floor = images_.image({ImageList::FloorList, 1});
        const QImage& marine = images_.image({ImageList::MarineList, 1});
        QCOMPARE(none.size(), QSize(32, 32));
        QCOMPARE(images_.image({ImageList::BigList, 4}).size(), QSize(40, 40));
        int clear = 0, solid = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(qAlpha(none.pixel(x, y)), 0);
                QCOMPARE(qAlpha(floor.pixel(x, y)), 255);
                (qAlpha(marine.pixel(x, y)) == 0 ? clear : solid) += 1;
            }
        }
        QVERIFY(clear > 0 && solid > 0);
        QVERIFY(images_.image({ImageList::SmallList, 3}).isNull());
    }

    void aCellsPixelsAreItsComposedBitmaps() {
        cli::RecordingPlatform platform;
        RandomSource rng;
        Game game(platform, rng);
        game.s = scene();
        QCOMPARE(composeCell(game.s, 10, 10).images.size(), 6);  // floor, door, blood, flame,
                                                                 // toxins, sergeant
        BoardView view(game, images_);
        showAtItsOwnSize(view);
        const QImage shown = view.grab().toImage();
        const int scale = sceneScale();
        QCOMPARE(shown.size(), QSize(kBoardWidth, kBoardHeight) * scale);
        for (auto [x, y] : kSceneCells) {
            QString why;
            QVERIFY2(cellMatches(shown, game.s, x, y, scale, why), qPrintable(why));
        }
    }

    void aRedrawnCellLooksAsAFullRedrawWouldDrawIt() {
        GameState s = scene();
        QImage board = renderBoard(s, images_);
        // The sergeant turns south and jams; a data unit drops onto bare floor; the fire spreads.
        s.board.marines[0].facing = kSouth;
        s.board.marines[0].weaponState = kWeaponJammed;
        s.board.map.set(12, 10, kLayerObject, kObjectDataUnit);
        s.board.map.set(11, 10, kLayerFire, kFireBurning1);
        {
            QPainter painter(&board);
            const ViewWindow view = ViewWindow::of(s);
            for (auto [x, y] : {std::pair{10, 10}, {12, 10}, {11, 10}}) {
                const QRect area = cellRect(view.mapToScreen(x, y)).adjusted(-8, -8, 8, 8);
                painter.setClipRect(area);
                paintBoard(painter, s, images_, area);
            }
        }
        QCOMPARE(board, renderBoard(s, images_));
        QString why;
        QVERIFY2(cellMatches(board, s, 12, 10, 1, why), qPrintable(why));
    }

    void theWidgetRepaintsARedrawnCell() {
        cli::RecordingPlatform platform;
        RandomSource rng;
        Game game(platform, rng);
        game.s = scene();
        BoardView view(game, images_);
        showAtItsOwnSize(view);
        game.s.board.map.set(9, 10, kLayerObject, kObjectArchive);
        view.redrawCell(9, 10);
        QTest::qWait(20);
        QString why;
        QVERIFY2(cellMatches(view.grab().toImage(), game.s, 9, 10, sceneScale(), why),
                 qPrintable(why));
    }

    void aDragScrollsAndAClickIsHandedOn() {
        cli::RecordingPlatform platform;
        RandomSource rng;
        Game game(platform, rng);
        game.s = scene();
        BoardView view(game, images_);
        std::vector<std::array<int, 4>> clicks;
        view.setClickHandler([&](Game&, int button, int shift, int x, int y) {
            clicks.push_back({button, shift, x, y});
        });
        showAtItsOwnSize(view);

        QTest::mouseRelease(&view, Qt::RightButton, Qt::ControlModifier, QPoint(100, 70));
        QCOMPARE(clicks.size(), std::size_t{1});
        QCOMPARE(clicks[0], (std::array<int, 4>{2, 2, 4 + 3, 6 + 2}));  // screen (3, 2)

        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
        sendMove(view, QPoint(140, 70), Qt::LeftButton);
        QCOMPARE(game.s.view.centerX, 19);
        QVERIFY(game.s.view.scrollPending);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(140, 70));
        QCOMPARE(clicks.size(), std::size_t{1});  // the end of a drag is no click
        QVERIFY(!game.s.view.scrollPending);
    }

    void theBlipTimerAdvancesFramesBetweenHandlersOnly() {
        cli::RecordingPlatform platform;
        RandomSource rng;
        Game game(platform, rng);
        game.s = scene();
        BoardView view(game, images_);
        view.animationTimer().setInterval(2);
        bool busy = true;
        view.setHandlerRunner({}, [&busy] { return busy; });
        QTest::qWait(30);
        QCOMPARE(game.s.board.blips[2].frame, i16{2});
        busy = false;
        QTRY_VERIFY(game.s.board.blips[2].frame != 2);
    }

    // A bitmap that cannot be read is named and a placeholder takes its place, every other
    // picture staying at its position; only a folder without one readable bitmap is refused.
    void aMissingOrBrokenBitmapIsNamedAndStoodInFor() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("bmp"));
        ImageLists lists;
        QString error;
        QVERIFY(!lists.load(folder.path(), error));
        QVERIFY2(error.contains("bmp/mann.bmp"), qPrintable(error));  // the first one looked for
        QVERIFY(!lists.loaded());

        for (const QString& name : QDir(kProgramDir + "/bmp").entryList(QDir::Files))
            QVERIFY(QFile::copy(kProgramDir + "/bmp/" + name, folder.path() + "/bmp/" + name));
        QVERIFY(QFile::remove(folder.path() + "/bmp/jammed.bmp"));
        QFile broken(folder.path() + "/bmp/32floorc.bmp");
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a bitmap");
        broken.close();
        error.clear();
        QVERIFY(lists.load(folder.path(), error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(lists.loaded());
        const QStringList& damaged = lists.damaged();
        QCOMPARE(damaged.size(), 2);
        QVERIFY2(damaged.filter("bmp/jammed.bmp").filter("missing").size() == 1,
                 qPrintable(damaged.join('\n')));
        QVERIFY2(damaged.filter("bmp/32floorc.bmp").filter("cannot be read").size() == 1,
                 qPrintable(damaged.join('\n')));

        for (const ImageRow& row : imageRows()) {
            const ImageRef ref{row.list, row.position};
            const bool stoodIn = row.file == "jammed.bmp" || row.file == "32floorc.bmp";
            QVERIFY2(lists.image(ref) == (stoodIn ? placeholderImage() : images_.image(ref)),
                     row.file.c_str());
        }
        QVERIFY(!placeholderImage().isNull());
    }

  private:
    ImageLists images_;
};

QTEST_MAIN(BoardViewTest)
#include "board_view_test.moc"
