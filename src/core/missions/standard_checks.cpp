// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/standard_checks.h"

#include "board/report.h"

namespace vaskorr {
namespace {

// Shared end-of-phase tests that read the marine table: flamer fuel is summed for the shortage
// test and the note, marines still on the board are counted, exit marks are reset, and a mission
// object is traced through the marine holding it. escapeCheck combines the on-board count and the
// exit reset with the mission's win tally to end the mission.
MarineRecord& marine(GameState& s, int k) {
    return s.board.marines[static_cast<std::size_t>(k)];
}

}  // namespace

// Only marines with onBoard above zero and the flamer bit count. For example, ammo 9 with 1 reload
// gives 9 + kFlamerAmmo. The -1 result tells "no flamer" apart from an empty one.
int flamerFuel(const GameState& s) {
    bool anyFlamer = false;
    int fuel = 0;
    for (const MarineRecord& m : s.board.marines) {
        if (m.onBoard <= 0 || (m.weapons & kWeaponFlamer) == 0) continue;
        anyFlamer = true;
        fuel += m.ammo + kFlamerAmmo * m.reloads;
    }
    return anyFlamer ? fuel : -1;
}

bool flamerFuelShort(const GameState& s, int cellsToBurn) {
    const int fuel = flamerFuel(s);
    // The negative "no flamer" result counts as short. Equal fuel and cells, such as 10 and 10, is
    // not short.
    return fuel < 0 || fuel < cellsToBurn;
}

std::string fuelNote(const GameState& s, int cellsToBurn) {
    const int fuel = flamerFuel(s);
    std::string note = "Squares to burn ";
    note += std::to_string(cellsToBurn);
    if (fuel < 0) {
        note += ", no flamer left";
    } else {
        note += ", flamer fuel ";
        note += std::to_string(fuel);
    }
    return note;
}

int marinesOnBoard(const GameState& s) {
    int count = 0;
    for (int k = 0; k < kDeployableMarines; ++k)
        if (s.board.marines[static_cast<std::size_t>(k)].onBoard > 0) ++count;
    return count;
}

void clearExitMarks(GameState& s) {
    for (int k = 0; k < kDeployableMarines; ++k)
        if (marine(s, k).weaponState == kWeaponExited) marine(s, k).weaponState = kWeaponReady;
}

CargoWhere followCargo(GameState& s, i16 object) {
    for (int k = 0; k < kDeployableMarines; ++k) {
        MarineRecord& m = marine(s, k);
        // Slots are searched in order. A holder whose onBoard is not 1 and who has not exited is
        // passed over, so a later slot can still decide.
        if (m.cargo != object) continue;
        if (m.onBoard == 1) {
            m.target = 1;
            return CargoWhere::Carried;
        }
        if (m.weaponState == kWeaponExited) return CargoWhere::Escaped;
    }
    return CargoWhere::Loose;
}

void escapeCheck(Game& g, int needed) {
    GameState& s = g.s;
    const int left = marinesOnBoard(s);
    clearExitMarks(s);
    // Strictly more than needed: with needed 3, a tally of 4 completes the mission.
    if (s.progress.winCount > needed) endMission(g, kResultCompleted);
    if (left == 0 && s.progress.winCount > 0) endMission(g, kResultDraw);
}

}  // namespace vaskorr
