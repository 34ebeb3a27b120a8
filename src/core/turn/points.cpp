#include "turn/points.h"

namespace vaskorr {

// Filled in with the turn engine.
void ChangeAP(Game&, int) {}
void ChangeCP(Game&, int) {}
bool canAfford(const GameState&, int) { return false; }

}  // namespace vaskorr
