#include "missions/mission_framework.h"

namespace vaskorr {

// Filled in with the mission framework.
void PlaceMarines(Game&) {}
void Set_Marine_Weapons(Game&, int) {}
void FlashInfo(Game&) {}
void MissStatbtn_Click(Game&) {}

}  // namespace vaskorr
