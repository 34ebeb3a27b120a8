// SPDX-License-Identifier: GPL-3.0-or-later
// The map checker's outline and its plainest rules: header, used area and the values each layer
// may hold.
#include "map_check.h"

#include "map_check_rules.h"

namespace vaskorr {
namespace mapcheck {
namespace {

// View limits: the view is 31 x 18 cells and its centre is clamped to 13..maxX-13, 6..maxY-6.
constexpr int kMinWidth = 27, kMinHeight = 13;

// Returns true only for the ten listed mission-object codes; any other value, 0 included, is
// false. The caller tests for 0 first, so only nonzero object values on floor reach it.
bool isObjectCode(i16 o) {
    switch (o) {
        case kObjectDataUnit:
        case kObjectDamping:
        case kObjectArchive:
        case kObjectToxins:
        case kObjectConsole:
        case kObjectPodNW:
        case kObjectPodNE:
        case kObjectPodSE:
        case kObjectPodSW:
        case kObjectBlood:
            return true;
        default:
            return false;
    }
}

// Both ranges include their ends. For example, any value from kOccupantComputer1 through
// kOccupantComputer3 passes, and so do none and blip. Every other occupant is reported for the
// cell.
bool isMapOccupant(i16 u) {
    return u == kOccupantNone || u == kOccupantBlip ||
           (u >= kOccupantComputer1 && u <= kOccupantComputer3) ||
           (u >= kOccupantPump1 && u <= kOccupantPump4);
}

// The entry variants above kMarkerEntry are caught by the caller before this test, so they get
// their own message rather than the generic one.
bool isMapMarker(i16 m) {
    return m == kMarkerNone || m == kMarkerEntry || m == kMarkerStartSquad1 ||
           m == kMarkerStartSquad2 || m == kMarkerExit;
}

// Values outside the used area are never drawn and never reached; they must all be 0.
void checkOutside(const Board& board, FaultList& faults) {
    // Scans the whole grid, 0..kGridMax on both axes, and skips cells inside the used area. Cells
    // outside the area are never drawn or reached.
    const MapImage& map = board.map();
    int stray = 0;
    Cell first{};
    for (int y = 0; y <= kGridMax; ++y) {
        for (int x = 0; x <= kGridMax; ++x) {
            Cell c{x, y};
            if (board.inArea(c)) continue;
            // A cell counts as empty only if all kLayerCount layers hold 0. Once one layer is
            // nonzero, the `&&` stops reading the rest.
            bool empty = true;
            for (int layer = 0; layer < kLayerCount; ++layer)
                empty = empty && map.grid.at(x, y, layer) == 0;
            // The post-increment makes the test true only for the first stray cell. So `first`
            // keeps the first one in row order, with y outer and x inner.
            if (!empty && stray++ == 0) first = c;
        }
    }
    // All strays give one fault at the first cell. For example, three stray cells give "3 cells
    // outside the used area hold values".
    if (stray > 0)
        faults.add(first, "area",
                   count(stray, "cell") +
                       " outside the used area hold values (the first here); "
                       "every feature belongs inside the area");
}

void checkCellLayers(const Board& board, Cell c, FaultList& faults) {
    i16 f = board.at(c, kLayerFloor);
    i16 o = board.at(c, kLayerObject);
    i16 u = board.occupant(c);
    // Floor 0 means no floor, and 1..kStyleCount are the floor styles.
    if (f < 0 || f > kStyleCount)
        faults.add(c, "floor", "floor style " + std::to_string(f) + " is not 0..26");
    // On a floorless cell the object layer holds a wall style, so the same 0..kStyleCount range
    // applies there.
    if (f == 0 && (o < 0 || o > kStyleCount))
        faults.add(c, "object",
                   "object " + std::to_string(o) +
                       " on a cell without floor; objects stand on floor, and walls take a "
                       "style 1..26");
    // On floor, a nonzero object must be one of the mission-object codes.
    if (f != 0 && o != 0 && !isObjectCode(o))
        faults.add(c, "object", "object " + std::to_string(o) + " on floor is no mission object");
    if (!isMapOccupant(u))
        faults.add(
            c, "occupant",
            "occupant " + std::to_string(u) +
                " cannot stand in a map (0, 3 blip, 4..6 control computer, 10..13 air pump)");
    // Any nonzero occupant needs floor. checkBlips later skips floorless blips because this
    // reports them.
    if (u != 0 && f == 0)
        faults.add(c, "occupant", "occupant " + std::to_string(u) + " on a cell without floor");
    if (board.at(c, kLayerIndex) != 0)
        faults.add(c, "layers", "occupant index must be 0 (records are dealt when the map loads)");
    if (board.at(c, kLayerFire) != 0) faults.add(c, "layers", "fire must be 0");
    // Every layer from kLayerPath up to the last must be 0 in a map.
    for (int layer = kLayerPath; layer < kLayerCount; ++layer)
        if (board.at(c, layer) != 0)
            faults.add(c, "layers", "layer " + std::to_string(layer) + " must be 0");
    i16 d = board.door(c);
    // The moving state is tested first so that it gets its own message. The range test below only
    // sees the other values.
    if (d == kDoorMoving)
        faults.add(c, "door", "door state 4 is only drawn while a door moves");
    else if (d < kDoorNone || d > kDoorDestroyed)
        faults.add(c, "door", "door state " + std::to_string(d) + " is not 0..3");
    i16 m = board.marker(c);
    // The order matters: markers above kMarkerEntry up to kMarkerEntryLast are entry variants and
    // get advice to use 1. If isMapMarker ran first, they would fall to the generic message.
    if (m > kMarkerEntry && m <= kMarkerEntryLast)
        faults.add(c, "marker",
                   "entry marker " + std::to_string(m) +
                       " is neither drawn nor walked; mark entries with 1");
    else if (!isMapMarker(m))
        faults.add(c, "marker",
                   "marker " + std::to_string(m) + " is not 0, 1 entry, 10/11 start or 15 exit");
}

}  // namespace

void checkHeader(const Board& board, FaultList& faults) {
    const MapImage& map = board.map();
    if (map.version != 2)
        faults.addMap("header", "version " + std::to_string(map.version) +
                                    "; mission maps use version 2 (campaign and mission)");
    // A campaign and mission outside the eighteen only give this fault. The later checks then run
    // without needs and apply only the rules every map follows.
    if (!needsOf(map.campaign, map.mission))
        faults.addMap("header", "campaign " + std::to_string(map.campaign) + " mission " +
                                    std::to_string(map.mission) +
                                    " names no mission (campaigns 1..3, missions 1..6)");
    if (map.minX != 0 || map.minY != 0)
        faults.addMap("area", "the used area starts at (" + std::to_string(map.minX) + ", " +
                                  std::to_string(map.minY) + "); it must start at (0, 0)");
    // Size is max - min + 1. For example, minX 0 and maxX 25 give a width of 26, which is below 27
    // and so reported.
    if (map.maxX - map.minX + 1 < kMinWidth || map.maxY - map.minY + 1 < kMinHeight)
        faults.addMap("area", "the used area is " + std::to_string(map.maxX - map.minX + 1) +
                                  " x " + std::to_string(map.maxY - map.minY + 1) +
                                  " cells; the view needs at least 27 x 13");
}

void checkLayers(const Board& board, FaultList& faults) {
    checkOutside(board, faults);
    // Each cell of the used area is checked in row order, so cell faults of this group come out
    // sorted by row.
    for (Cell c : board.cells()) checkCellLayers(board, c, faults);
}

}  // namespace mapcheck

std::vector<MapFault> checkMap(const MapImage& map) {
    using namespace mapcheck;
    // The call order below fixes the order of the fault groups in the result: header, layers,
    // starts, entries, exits, doors, blips, objects, fixtures, rooms, then fixed cells.
    Board board(map);
    FaultList faults;
    checkHeader(board, faults);
    checkLayers(board, faults);
    // checkHeader only reports an unknown mission. The needs are looked up again here for the
    // checks that follow; a nullopt makes them fall back to the general rules.
    std::optional<MissionNeeds> needs = needsOf(map.campaign, map.mission);
    Reach reach(board);
    CheckContext ctx{board, needs, reach, faults};
    checkStarts(ctx);
    checkEntries(ctx);
    checkExits(ctx);
    checkDoors(ctx);
    checkBlips(ctx);
    checkObjects(ctx);
    checkFixtures(ctx);
    checkRooms(ctx);
    checkFixedCells(ctx);
    // take moves the list out, leaving `faults` without its contents.
    return faults.take();
}

std::string describe(const MapFault& fault) {
    // x of -1 marks a fault of the whole map, which gets no cell prefix. For example, {7, 20,
    // "room", m} gives at({7, 20}) + " room: " + m.
    std::string where = fault.x >= 0 ? mapcheck::at({fault.x, fault.y}) + " " : "";
    return where + fault.rule + ": " + fault.message;
}

}  // namespace vaskorr
