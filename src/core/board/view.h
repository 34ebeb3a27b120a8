// SPDX-License-Identifier: GPL-3.0-or-later
// The board view as the rules see it: the window of cells it shows around its centre, and the
// redraws the rules ask for. The window (or the driver) paints; the rules only say what must be
// shown again and what each cell shows (turn/cell_picture.h).
#pragma once

#include <optional>

#include "state/game.h"
#include "state/map_access.h"

namespace vaskorr {

// The view shows 31 x 18 cells of 32 x 32 pixels around (CenterX, CenterY): 992 x 576 pixels.
inline constexpr int kViewHalfWidth = 16;
inline constexpr int kViewHalfHeight = 9;
inline constexpr int kViewColumns = 31;
inline constexpr int kViewRows = 18;
inline constexpr int kCellPixels = 32;
inline constexpr int kBoardWidth = kViewColumns * kCellPixels;
inline constexpr int kBoardHeight = kViewRows * kCellPixels;

struct ScreenCell {
    int sx = 0;  // 0..30 inside the view
    int sy = 0;  // 0..17 inside the view
    bool operator==(const ScreenCell&) const = default;
};

// The part of the map the view shows, fixed by the centre as it stands.
struct ViewWindow {
    int left = 0;  // map column at screen column 0
    int top = 0;   // map row at screen row 0

    static ViewWindow of(const GameState& s) {
        return {s.view.centerX - kViewHalfWidth, s.view.centerY - kViewHalfHeight};
    }
    // mapToScreen: the screen cell of map cell (x, y), with no range check.
    ScreenCell mapToScreen(int x, int y) const { return {x - left, y - top}; }
    bool shows(int x, int y) const {
        ScreenCell c = mapToScreen(x, y);
        return c.sx >= 0 && c.sx < kViewColumns && c.sy >= 0 && c.sy < kViewRows;
    }
    int mapX(int sx) const { return left + sx; }
    int mapY(int sy) const { return top + sy; }
};

// Brings the view centre into the range the board view can show.
void clampViewCentre(GameState& s);

// Redraws the whole board: keeps the centre where the view can show it, redraws the scanner,
// recomputes the control panel, then has the window repainted.
void drawBoard(Game& g);

// Redraws map cell (x, y) when the view shows it, then its scanner dot, the name line and, in the
// marine phase, the control panel (not while a door or a shot on it is being animated).
void drawTile(Game& g, int x, int y);

// Redraws the scanner, whole or one cell.
void drawScanner(Game& g);
void drawScannerCell(Game& g, int x, int y);

// One tick of the blip animation: every blip on the board shows its next frame.
void animationTick(Game& g);

// A release on the board that is not the end of a drag, for the board-click handler.
struct BoardClick {
    int button = 1;  // 1 left, 2 right
    int shift = 0;   // 1 Shift, 2 Ctrl
    ScreenCell cell;
    bool operator==(const BoardClick&) const = default;
};

// A button goes down on the board at pixel (px, py): a drag is measured from here.
void pressOnBoard(Game& g, int px, int py);

// Mouse on the board, at pixel (px, py) of the view. Once the pointer has moved `dragDistance`
// pixels from the press it is a drag, not a click; a drag with the left button held scrolls the
// view one cell per 33 pixels, the map following the mouse.
void dragOverBoard(Game& g, int button, int shift, int px, int py, int dragDistance);

// A release: ends a drag, or gives the click to hand on to the board-click handler.
std::optional<BoardClick> releaseOverBoard(Game& g, int button, int shift, int px, int py);

}  // namespace vaskorr
