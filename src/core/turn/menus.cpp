#include "turn/menus.h"

namespace vaskorr {
namespace {

// The check marks follow the option itself, so exactly one item is checked.
void chooseModifier(Game& g, i16 modifier) {
    g.s.BlipsPerTurnModifier = modifier;
}

}  // namespace

void mnuBPTNormal_Click(Game& g) {
    chooseModifier(g, 1);
}
void mnuBPT2_Click(Game& g) {
    chooseModifier(g, 2);
}
void mnuBPT3_Click(Game& g) {
    chooseModifier(g, 3);
}
void mnuBPT4_Click(Game& g) {
    chooseModifier(g, 4);
}

bool blipsPerTurnChecked(const GameState& s, int modifier) {
    return s.BlipsPerTurnModifier == modifier;
}

}  // namespace vaskorr
