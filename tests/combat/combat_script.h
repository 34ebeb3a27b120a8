// Combat scenarios: the marine scenarios' room and units, plus dice queued face by face.
#pragma once

#include <initializer_list>
#include <string>

#include "board/targets.h"
#include "marine_script.h"
#include "state/text.h"

namespace vaskorr::test {

// Queues the faces of six-sided dice for the next draws: face d is the value (d - 0.5) / 6.
inline std::string dice(std::initializer_list<int> faces) {
    std::string line = "rand";
    for (int d : faces) line += concat(" ", std::to_string((d - 0.5) / 6.0));
    return line + "\n";
}

inline std::string setVar(const std::string& name, int value) {
    return "set " + name + " " + std::to_string(value) + "\n";
}

// Marine `k` on (x, y) with the given ranged weapon.
inline std::string gunnerAt(int k, int x, int y, int facing, int weapons) {
    return marineAt(k, x, y, facing) + field("marine", k, "weapons", weapons);
}

inline std::string skarridAt(int k, int x, int y, int facing = kSouth) {
    return alienAt("skarrid", k, x, y) + field("skarrid", k, "facing", facing);
}

// The room opened, marine 0 on (10, 15) facing north with `weapons`, the marine phase under way.
inline std::string shooterRoom(const TempDir& dir, int weapons = kWeaponKinter) {
    return openBoard(dir) + gunnerAt(0, 10, 15, kNorth, weapons) + "set old_x -1\nset old_y -1\n";
}

inline bool contains(const Json& list, const std::string& item) {
    for (const Json& v : list)
        if (v == item) return true;
    return false;
}

}  // namespace vaskorr::test
