// The board view as the rules see it: its centre, and the redraws the rules ask for. The window
// (or the driver) paints; the rules only say what must be shown again.
#pragma once

#include "state/game.h"

namespace vaskorr {

// The view shows 31 x 18 cells around (CenterX, CenterY).
inline constexpr int kViewHalfWidth = 16;
inline constexpr int kViewHalfHeight = 9;

// Redraws the whole board: keeps the centre where the view can show it, redraws the scanner,
// recomputes the control panel, then has the window repainted.
void Drawscrn(Game& g);

// Redraws the scanner.
void DrawRadar(Game& g);

// Brings the view centre into the range the board view can show.
void clampViewCentre(GameState& s);

}  // namespace vaskorr
