// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard commands of the main window.
#pragma once

#include "state/game.h"

namespace vaskorr {

// Key codes of the keys keyDown knows; the window translates its own key events into these.
enum KeyCode : int {
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyF1 = 112,
    kKeyF2 = 113,
};

// A typed character: the number pad's digits are the arrows; b fires, d works the door, n selects
// the next marine, e ends the turn, o uses the auxiliary weapon (each only while its button is
// enabled); c centres the view on the selected marine. Letters are matched exactly.
void pressKey(Game& g, char key);

// A key going down: F1 the controls help, F2 the briefing, the cursor keys scroll the view.
void keyDown(Game& g, int keyCode);

}  // namespace vaskorr
