// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of drawing the board: composing the pictures of every cell of the 31 x 18 view (what
// the full redraw asks of the core), one cell (a single-cell redraw), and, where the desktop
// library is built, the whole redraw with the real bitmaps into the 992 x 576 board picture.
#include <benchmark/benchmark.h>

#include "board/cell_picture.h"

#ifdef VASKORR_BENCH_BOARD_ART
#include <QPainter>

#include "board_view.h"
#include "image_lists.h"
#endif

namespace vaskorr {
namespace {

// A busy deck: rooms of 7 x 7 floor with doors in every wall, ten marines (one selected, some on
// overwatch), Skarrid, blips, fire and objects, viewed from its middle.
GameState busyDeck() {
    GameState s;
    s.board.maxX = s.board.maxY = kGridMax;
    s.view.centerX = 25;
    s.view.centerY = 25;
    s.turn.marinePhase = 1;
    constexpr int kPitch = 8;
    for (int y = 1; y < kGridMax; ++y) {
        for (int x = 1; x < kGridMax; ++x) {
            const bool wallX = x % kPitch == 0, wallY = y % kPitch == 0;
            const bool doorway = (wallX && !wallY && y % kPitch == kPitch / 2) ||
                                 (wallY && !wallX && x % kPitch == kPitch / 2);
            if ((wallX || wallY) && !doorway) {
                s.board.map.set(x, y, kLayerObject, 1 + (x + y) % 26);
                continue;
            }
            s.board.map.set(x, y, kLayerFloor, 1 + (x * 7 + y) % 26);
            if (doorway) s.board.map.set(x, y, kLayerDoor, 1 + (x + y) % 3);
        }
    }
    for (int k = 0; k < kDeployableMarines; ++k) {
        const int x = 11 + k * 3, y = 20 + k % 3;
        s.board.map.set(x, y, kLayerOccupant, kOccupantMarine);
        s.board.map.set(x, y, kLayerIndex, k);
        s.board.marines[static_cast<std::size_t>(k)] = {.onBoard = 1,
                                                        .facing = static_cast<i16>(k % 4),
                                                        .x = static_cast<i16>(x),
                                                        .y = static_cast<i16>(y),
                                                        .weapons = kWeaponKinter,
                                                        .weaponState = static_cast<i16>(k % 3)};
    }
    for (int k = 0; k < 8; ++k) {
        const int x = 12 + k * 3, y = 27;
        const bool blip = k % 2 == 1;
        s.board.map.set(x, y, kLayerOccupant, blip ? kOccupantBlip : kOccupantSkarrid);
        s.board.map.set(x, y, kLayerIndex, k);
        if (blip)
            s.board.blips[static_cast<std::size_t>(k)] = {
                .state = 1, .x = static_cast<i16>(x), .y = static_cast<i16>(y), .frame = 2};
        else
            s.board.skarrids[static_cast<std::size_t>(k)] = {.state = 1,
                                                             .facing = kWest,
                                                             .x = static_cast<i16>(x),
                                                             .y = static_cast<i16>(y),
                                                             .frame = 1};
        s.board.map.set(x, y + 2, kLayerFire, k % 2 ? kFireBurning2 : kFireFresh1);
        s.board.map.set(x + 1, y - 4, kLayerObject, kObjectBlood);
    }
    return s;
}

void BM_ComposeFullView(benchmark::State& state) {
    const GameState s = busyDeck();
    const ViewWindow view = ViewWindow::of(s);
    CellPicture picture;
    for (auto _ : state) {
        int images = 0;
        for (int sy = 0; sy < kViewRows; ++sy) {
            for (int sx = 0; sx < kViewColumns; ++sx) {
                picture.images = cellImages(s, view.mapX(sx), view.mapY(sy));
                cellMarkers(s, view, view.mapX(sx), view.mapY(sy), picture);
                images += picture.images.size() + (picture.ring ? 1 : 0);
            }
        }
        benchmark::DoNotOptimize(images);
    }
    state.SetItemsProcessed(state.iterations() * kViewColumns * kViewRows);
}
BENCHMARK(BM_ComposeFullView);

void BM_ComposeOneCell(benchmark::State& state) {
    const GameState s = busyDeck();
    for (auto _ : state) benchmark::DoNotOptimize(composeCell(s, 11, 20));
}
BENCHMARK(BM_ComposeOneCell);

#ifdef VASKORR_BENCH_BOARD_ART
// The window's full redraw: every cell and mark blitted into the board picture, off screen; with
// the argument 1 also the selected marine's sight and fire zone shaded over it, as the player
// sees it with the zone on (the overlay reads the rules' sight grade of every cell in view).
void BM_PaintFullBoard(benchmark::State& state) {
    ui::ImageLists images;
    QString error;
    if (!images.load(VASKORR_BENCH_BOARD_ART, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    const bool sightZone = state.range(0) != 0;
    const GameState s = busyDeck();
    QImage picture(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        ui::paintBoard(painter, s, images, picture.rect());
        if (sightZone) ui::paintOverlay(painter, s, picture.rect(), true);
    }
    state.SetItemsProcessed(state.iterations() * kViewColumns * kViewRows);
}
BENCHMARK(BM_PaintFullBoard)->ArgName("sightZone")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace vaskorr
