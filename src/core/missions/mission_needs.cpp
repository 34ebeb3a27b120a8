// SPDX-License-Identifier: GPL-3.0-or-later
#include "missions/mission_needs.h"

#include <functional>

namespace vaskorr {
namespace {

using CellTest = std::function<bool(const GameState&, int x, int y)>;

int countCells(const GameState& s, const CellTest& test) {
    int count = 0;
    // Bounds are inclusive, row by row over the used area.
    for (int y = s.board.minY; y <= s.board.maxY; ++y)
        for (int x = s.board.minX; x <= s.board.maxX; ++x) count += test(s, x, y) ? 1 : 0;
    return count;
}

CellTest objectOnFloor(i16 object) {
    // The object counts only on a cell with a non-zero floor layer.
    return [object](const GameState& s, int x, int y) {
        return s.board.map.at(x, y, kLayerFloor) != 0 && s.board.map.at(x, y, kLayerObject) == object;
    };
}

CellTest marker(i16 code) {
    return
        [code](const GameState& s, int x, int y) { return s.board.map.at(x, y, kLayerMarker) == code; };
}

// An entry point that an open door can seal.
bool bulkhead(const GameState& s, int x, int y) {
    const i16 m = s.board.map.at(x, y, kLayerMarker);
    // Needs both an entry marker in the kMarkerEntry..kMarkerEntryLast range and an open door on
    // the same cell.
    return m >= kMarkerEntry && m <= kMarkerEntryLast && s.board.map.at(x, y, kLayerDoor) == kDoorOpen;
}

bool controlComputer(const GameState& s, int x, int y) {
    return isControlComputer(s.board.map.at(x, y, kLayerOccupant));
}

bool airPump(const GameState& s, int x, int y) {
    return isAirPump(s.board.map.at(x, y, kLayerOccupant));
}

// One thing a mission needs: how many cells must pass the test, and what to tell the player.
struct Need {
    // A need applies only to the mission whose campaign and number match.
    int campaign, mission;
    CellTest test;
    // The least count of passing cells that satisfies the need; only the bulkhead need asks for
    // more than one.
    int atLeast;
    // The sentence tail after "This map has ".
    const char* lack;
};

const std::vector<Need>& needs() {
    // Built once, on the first call. Several entries may serve one mission, and the four pod
    // entries share one sentence.
    static const std::vector<Need> kNeeds = {
        {1, 3, marker(kMarkerExit), 1, "no exit: the M.O.K. cannot be carried out"},
        {1, 5, marker(kMarkerExit), 1, "no exit: nobody can escape"},
        {1, 6, objectOnFloor(kObjectToxins), 1,
         "no toxins to defend: the mission is held for its sixteen turns alone"},
        {2, 1, objectOnFloor(kObjectConsole), 1,
         "no computer console: the cargo bay doors cannot be opened"},
        {2, 3, marker(kMarkerExit), 1, "no exit: nobody can escape"},
        {2, 4, objectOnFloor(kObjectArchive), 1, "no archive to carry out"},
        {2, 4, marker(kMarkerExit), 1, "no exit: the archive cannot be carried out"},
        {2, 5, objectOnFloor(kObjectDamping), 1, "no damping controls to destroy"},
        {2, 6, marker(kMarkerExit), 1, "no exit: nobody can escape"},
        {3, 1, bulkhead, 4, "fewer than four bulkheads: not every entry point can be sealed"},
        {3, 3, objectOnFloor(kObjectConsole), 1, "no computer console to download from"},
        {3, 4, controlComputer, 1, "no control computer to shut down"},
        {3, 5, objectOnFloor(kObjectPodNW), 1, "a cryogenic pod missing"},
        {3, 5, objectOnFloor(kObjectPodNE), 1, "a cryogenic pod missing"},
        {3, 5, objectOnFloor(kObjectPodSE), 1, "a cryogenic pod missing"},
        {3, 5, objectOnFloor(kObjectPodSW), 1, "a cryogenic pod missing"},
        {3, 6, airPump, 1, "no air pump to attach the toxins to"},
    };
    return kNeeds;
}

}  // namespace

std::vector<std::string> missingFeatures(const GameState& s) {
    std::vector<std::string> missing;
    for (const Need& need : needs()) {
        if (need.campaign != s.mission.campaign || need.mission != s.mission.number) continue;
        // A need is met once its count reaches atLeast, so the map fails the need only below that.
        if (countCells(s, need.test) >= need.atLeast) continue;
        std::string sentence = std::string("This map has ") + need.lack + ".";
        // Only a sentence equal to the last one is skipped, so several missing pods yield one
        // line.
        if (missing.empty() || missing.back() != sentence) missing.push_back(sentence);
    }
    // Checked for every mission, after the mission's own needs.
    if (countCells(s, marker(kMarkerStartSquad1)) == 0)
        missing.emplace_back("This map has no start squares: no marine can be deployed.");
    return missing;
}

void reportMissingFeatures(Game& g) {
    const std::vector<std::string> missing = missingFeatures(g.s);
    // A map with nothing missing shows no box.
    if (missing.empty()) return;
    std::string text;
    // Sentences are joined by newlines, with no leading newline before the first.
    for (const std::string& sentence : missing) text += (text.empty() ? "" : "\n") + sentence;
    text += "\nThe mission goes on as far as it can.";
    g.platform.infoBox(kMapNeedsTitle, text);
}

}  // namespace vaskorr
