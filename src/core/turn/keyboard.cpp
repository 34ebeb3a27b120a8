// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/keyboard.h"

#include <string_view>

#include "board/selection.h"
#include "board/view.h"
#include "marine/movement.h"
#include "missions/briefing.h"
#include "turn/controls.h"

namespace vaskorr {
namespace {

// The number pad, laid out as the arrows: 8 north, 6 east, 2 south, 4 west, then 9, 3, 1, 7 for
// the diagonals. A digit's position here is its arrow's index.
constexpr std::string_view kArrowKeys = "86249317";

bool enabled(const Game& g, Button b) {
    return g.panel[b].enabled;
}

void centreOnSelectedMarine(Game& g) {
    if (const MarineRecord* m = selectedMarine(g.s)) {
        g.s.view.centerX = m->x;
        g.s.view.centerY = m->y;
    }
    drawBoard(g);
}

void scrollView(Game& g, int dx, int dy) {
    g.s.view.centerX = wrap16(g.s.view.centerX + dx);
    g.s.view.centerY = wrap16(g.s.view.centerY + dy);
    drawBoard(g);
}

}  // namespace

void pressKey(Game& g, char key) {
    if (auto arrow = kArrowKeys.find(key); key != '\0' && arrow != std::string_view::npos) {
        // The arrow handler makes its own checks, whatever the buttons show.
        pressArrow(g, static_cast<int>(arrow));
        return;
    }
    if (key == 'c') return centreOnSelectedMarine(g);
    // A button's key does what the button does, while the button is on.
    for (const ButtonControl& control : buttonControls())
        if (control.key != 0 && control.key == key && enabled(g, control.button))
            return control.handler(g);
}

void keyDown(Game& g, int keyCode) {
    switch (keyCode) {
        case kKeyF1:
            loadHelp(g);
            break;
        case kKeyF2:
            loadBriefing(g);
            break;
        case kKeyLeft:
            scrollView(g, -1, 0);
            break;
        case kKeyRight:
            scrollView(g, 1, 0);
            break;
        case kKeyUp:
            scrollView(g, 0, -1);
            break;
        case kKeyDown:
            scrollView(g, 0, 1);
            break;
        default:
            break;
    }
}

}  // namespace vaskorr
