#include "turn/selection.h"

namespace vaskorr {

// Filled in with the turn engine.
void GetNextMarine(Game&) {}
void Nextmarine_Click(Game&) {}
void NoMoreMarines(Game&) {}
void MakeMarineVisible(Game&, int) {}
void Set_Marine_Name(Game&) {}

}  // namespace vaskorr
