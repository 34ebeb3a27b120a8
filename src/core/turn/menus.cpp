// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/menus.h"

namespace vaskorr {
namespace {

// The check marks follow the option itself, so exactly one item is checked.
void chooseModifier(Game& g, i16 modifier) {
    g.s.options.blipsPerTurnModifier = modifier;
}

}  // namespace

void chooseNormalBlips(Game& g) {
    chooseModifier(g, 1);
}
void chooseDoubleBlips(Game& g) {
    chooseModifier(g, 2);
}
void chooseTripleBlips(Game& g) {
    chooseModifier(g, 3);
}
void chooseQuadrupleBlips(Game& g) {
    chooseModifier(g, 4);
}

bool blipsPerTurnChecked(const GameState& s, int modifier) {
    return s.options.blipsPerTurnModifier == modifier;
}

}  // namespace vaskorr
