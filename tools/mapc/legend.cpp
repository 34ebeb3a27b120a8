// SPDX-License-Identifier: GPL-3.0-or-later
#include "legend.h"

namespace vaskorr::maptext {
namespace {

constexpr Glyph floorWith(char ch, i16 object, i16 occupant, i16 door, i16 marker,
                          const char* meaning) {
    // A glyph with floor set and wall unset. The glyph's style then goes into the floor layer.
    return Glyph{ch, true, false, object, occupant, door, marker, meaning};
}
constexpr Glyph bare(char ch, i16 door, i16 marker, const char* meaning) {
    // A glyph with neither floor nor wall, so its floor and object values are 0. Its occupant is 0
    // as well, rather than kOccupantNone.
    return Glyph{ch, false, false, 0, 0, door, marker, meaning};
}

// Void, floor and wall come first: a cell that fits none of the others well is best read as one
// of them plus its overrides.
constexpr std::array kGlyphs = {
    bare(' ', kDoorNone, kMarkerNone, "void (no floor, no wall)"),
    floorWith('.', 0, kOccupantNone, kDoorNone, kMarkerNone, "floor"),
    Glyph{'#', false, true, 0, kOccupantNone, kDoorNone, kMarkerNone, "wall"},
    floorWith('+', 0, kOccupantNone, kDoorClosed, kMarkerNone, "closed door"),
    floorWith('/', 0, kOccupantNone, kDoorOpen, kMarkerNone, "open door"),
    floorWith('_', 0, kOccupantNone, kDoorDestroyed, kMarkerNone, "destroyed door"),
    bare('E', kDoorNone, kMarkerEntry, "entry point"),
    bare('=', kDoorOpen, kMarkerEntry, "bulkhead (entry point holding an open door)"),
    bare('X', kDoorNone, kMarkerExit, "exit"),
    floorWith('1', 0, kOccupantNone, kDoorNone, kMarkerStartSquad1, "start square, squad 1"),
    floorWith('2', 0, kOccupantNone, kDoorNone, kMarkerStartSquad2, "start square, squad 2"),
    floorWith('*', 0, kOccupantBlip, kDoorNone, kMarkerNone, "blip placed by the map"),
    floorWith('4', 0, kOccupantComputer1, kDoorNone, kMarkerNone, "control computer, part 1"),
    floorWith('5', 0, kOccupantComputer1 + 1, kDoorNone, kMarkerNone, "control computer, part 2"),
    floorWith('6', 0, kOccupantComputer3, kDoorNone, kMarkerNone, "control computer, part 3"),
    floorWith('a', 0, kOccupantPump1, kDoorNone, kMarkerNone, "air pump, north-west part"),
    floorWith('b', 0, kOccupantPump1 + 1, kDoorNone, kMarkerNone, "air pump, north-east part"),
    floorWith('c', 0, kOccupantPump1 + 2, kDoorNone, kMarkerNone, "air pump, south-west part"),
    floorWith('d', 0, kOccupantPump4, kDoorNone, kMarkerNone, "air pump, south-east part"),
    floorWith('M', kObjectDataUnit, kOccupantNone, kDoorNone, kMarkerNone, "MOK data unit"),
    floorWith('D', kObjectDamping, kOccupantNone, kDoorNone, kMarkerNone, "damping controls"),
    floorWith('A', kObjectArchive, kOccupantNone, kDoorNone, kMarkerNone, "archive"),
    floorWith('T', kObjectToxins, kOccupantNone, kDoorNone, kMarkerNone, "toxins"),
    floorWith('C', kObjectConsole, kOccupantNone, kDoorNone, kMarkerNone, "computer console"),
    floorWith('(', kObjectPodNW, kOccupantNone, kDoorNone, kMarkerNone, "cryo pod, north-west"),
    floorWith(')', kObjectPodNE, kOccupantNone, kDoorNone, kMarkerNone, "cryo pod, north-east"),
    floorWith('[', kObjectPodSW, kOccupantNone, kDoorNone, kMarkerNone, "cryo pod, south-west"),
    floorWith(']', kObjectPodSE, kOccupantNone, kDoorNone, kMarkerNone, "cryo pod, south-east"),
    floorWith('%', kObjectBlood, kOccupantNone, kDoorNone, kMarkerNone, "blood stain"),
};

// How many of the five layers the glyph cannot produce for this cell, whatever its style.
int mismatches(const Glyph& g, const std::array<i16, kLayerCount>& cell) {
    i16 floor = cell[kLayerFloor];
    i16 object = cell[kLayerObject];
    int count = 0;
    // A floor glyph fits any style value (1..26) in the floor layer, since the style is written
    // separately; any other glyph needs the floor layer to be 0. Each comparison adds 0 or 1. For
    // example, a cell with floor 3, a closed door and otherwise the same values as '+' costs 0 for
    // '+' and 1 for '.'.
    count += g.floor ? !isStyle(floor) : floor != 0;
    // A wall glyph needs a style in the object layer. Any other glyph needs the object layer to
    // equal its object code exactly.
    count += g.wall ? !isStyle(object) : object != g.object;
    count += cell[kLayerOccupant] != g.occupant;
    count += cell[kLayerDoor] != g.door;
    count += cell[kLayerMarker] != g.marker;
    return count;
}

}  // namespace

std::span<const Glyph> glyphs() {
    // The span views the static table, so it stays valid for the whole run.
    return kGlyphs;
}

const Glyph* glyphFor(char ch) {
    // Linear search through the table. Each character appears only once in kGlyphs, so the first
    // match is the only one.
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return &g;
    return nullptr;
}

std::array<i16, kLayerCount> glyphValues(const Glyph& g, i16 style) {
    // The array is value-initialised, so every layer other than these five stays 0. A glyph that
    // is neither floor nor wall ignores style.
    std::array<i16, kLayerCount> values{};
    values[kLayerFloor] = g.floor ? style : i16{0};
    values[kLayerObject] = g.wall ? style : g.object;
    values[kLayerOccupant] = g.occupant;
    values[kLayerDoor] = g.door;
    values[kLayerMarker] = g.marker;
    return values;
}

const Glyph& bestGlyph(const std::array<i16, kLayerCount>& cell) {
    const Glyph* best = &kGlyphs.front();
    int bestCost = mismatches(*best, cell);
    for (const Glyph& g : kGlyphs) {
        int cost = mismatches(g, cell);
        // The comparison is strict, so on a tie the earlier glyph is kept. The search starts from
        // the void glyph, which therefore wins any tie it is part of.
        if (cost < bestCost) {
            best = &g;
            bestCost = cost;
        }
    }
    return *best;
}

}  // namespace vaskorr::maptext
