// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_picture.h"

#include <string>

#include "board/entries.h"

namespace vaskorr {
namespace {

// The fire layer also carries the target mark of an aimed shot, shown as a ring.
constexpr i16 kFireTargetMark = 10;

// Pictures the rules name by key, looked up once.
struct KeyedImages {
    ImageRef empty, blank, splat, mok, toxin, archive, cargo, damping, blood, flame1, flame2;
    int controls1 = 0, airpump1 = 0;  // MiscList positions of the first part of each machine

    KeyedImages() {
        empty = misc("empty");
        blank = *imageByKey(ImageList::SkarridList, "blank");
        splat = misc("splat");
        mok = misc("mok");
        toxin = misc("toxin");
        archive = misc("archive");
        cargo = misc("cargo");
        damping = misc("damping");
        blood = misc("blood");
        flame1 = *imageByKey(ImageList::FlameList, "flame1");
        flame2 = *imageByKey(ImageList::FlameList, "flame2");
        controls1 = misc("controls1").position;
        airpump1 = misc("airpump1").position;
    }
    static ImageRef misc(const char* key) { return *imageByKey(ImageList::MiscList, key); }
};

const KeyedImages& keyed() {
    static const KeyedImages images;
    return images;
}

// Adds picture `position` of `list`; a position the list does not have adds nothing.
void pushIfExists(ImageStack& stack, ImageList list, int position) {
    if (position >= 1 && position <= imageListSize(list)) stack.push({list, position});
}

// The layers of a cell that the rules read.
struct CellLayers {
    i16 floor, object, occupant, index, fire, door, marker;

    CellLayers(const GameState& s, int x, int y)
        : floor(s.board.map.at(x, y, kLayerFloor)),
          object(s.board.map.at(x, y, kLayerObject)),
          occupant(s.board.map.at(x, y, kLayerOccupant)),
          index(s.board.map.at(x, y, kLayerIndex)),
          fire(s.board.map.at(x, y, kLayerFire)),
          door(s.board.map.at(x, y, kLayerDoor)),
          marker(s.board.map.at(x, y, kLayerMarker)) {}
};

// The unit record the occupant-index layer names; nullptr for an index outside its table.
template <typename Table>
const typename Table::value_type* recordOf(const Table& table, int index) {
    int k = tableIndex(index, static_cast<int>(table.size()));
    return k < 0 ? nullptr : &table[static_cast<std::size_t>(k)];
}

void pushSkarrid(ImageStack& stack, const GameState& s, int index) {
    if (const SkarridRecord* r = recordOf(s.board.skarrids, index))
        pushIfExists(stack, ImageList::SkarridList, r->facing * 2 + r->frame);
}

void pushBlip(ImageStack& stack, const GameState& s, int index) {
    if (const BlipRecord* r = recordOf(s.board.blips, index))
        pushIfExists(stack, ImageList::BlipList, r->frame);
}

// The marine's figure: the sergeant by his sword, the others by their first ranged weapon.
int marineFigure(const MarineRecord& m) {
    if (m.closeCombat == kPowerSword) return m.facing + 9;
    if (m.weapons & kWeaponKinter) return m.facing + 1;
    if (m.weapons & kWeaponFlamer) return m.facing + 5;
    if (m.weapons & kWeaponCannon) return m.facing + 13;
    return 0;
}

void pushMarine(ImageStack& stack, const GameState& s, int index) {
    const MarineRecord* m = recordOf(s.board.marines, index);
    if (!m) return;
    const KeyedImages& k = keyed();
    switch (m->cargo) {
        case kObjectDataUnit:
            stack.push(k.mok);
            break;
        case kObjectArchive:
            stack.push(k.archive);
            break;
        case kObjectToxins:
            stack.push(k.toxin);
            break;
        default:
            break;
    }
    if (m->facing == kFacingDead)
        stack.push(k.splat);
    else
        pushIfExists(stack, ImageList::MarineList, marineFigure(*m));
}

// Door pictures come in pairs per state (leaf across an east-west or a north-south corridor),
// and the second eight put the leaf on the other side of the cell.
void pushDoor(ImageStack& stack, const GameState& s, int x, int y, i16 door) {
    int stateOffset = 0;
    switch (door) {
        case kDoorClosed:
            stateOffset = 1;
            break;
        case kDoorMoving:
            stateOffset = 3;
            break;
        case kDoorOpen:
            stateOffset = 5;
            break;
        case kDoorDestroyed:
            stateOffset = 7;
            break;
        default:
            return;
    }
    int orientation = 0;
    if (s.board.map.at(x - 1, y, kLayerFloor) == 0 && s.board.map.at(x + 1, y, kLayerFloor) == 0)
        orientation += 1;
    if (s.board.map.at(x - 1, y - 1, kLayerFloor) != 0) orientation += 8;
    stack.push({ImageList::DoorList, orientation + stateOffset});
}

// Pod quarters show their hit counter: "cryo-nw-" and the counter of that quarter.
void pushPodQuarter(ImageStack& stack, const GameState& s, i16 object) {
    struct Quarter {
        i16 object;
        const char* stem;
        std::size_t counter;
    };
    static constexpr std::array<Quarter, 4> kQuarters = {{{kObjectPodNW, "cryo-nw-", 0},
                                                          {kObjectPodNE, "cryo-ne-", 1},
                                                          {kObjectPodSE, "cryo-se-", 3},
                                                          {kObjectPodSW, "cryo-sw-", 2}}};
    for (const Quarter& q : kQuarters) {
        if (q.object != object) continue;
        std::string key = q.stem + std::to_string(s.progress.podHits[q.counter]);
        if (auto image = imageByKey(ImageList::MiscList, key)) stack.push(*image);
    }
}

void pushObject(ImageStack& stack, const GameState& s, i16 object) {
    const KeyedImages& k = keyed();
    switch (object) {
        case kObjectDataUnit:
            stack.push(k.mok);
            break;
        case kObjectDamping:
            stack.push(k.damping);
            break;
        case kObjectArchive:
            stack.push(k.archive);
            break;
        case kObjectToxins:
            stack.push(k.toxin);
            break;
        case kObjectConsole:
            stack.push(k.cargo);
            break;
        case kObjectPodNW:
        case kObjectPodNE:
        case kObjectPodSE:
        case kObjectPodSW:
            pushPodQuarter(stack, s, object);
            break;
        case kObjectBlood:
            stack.push(k.blood);
            break;
        default:
            break;
    }
}

void pushFire(ImageStack& stack, const GameState& s, const CellLayers& c) {
    const KeyedImages& k = keyed();
    if (c.fire == kFireFresh1) stack.push(k.flame1);
    if (c.fire == kFireFresh2) stack.push(k.flame2);
    if (c.fire == kFireMuzzle) {
        // On a marine's cell the flash takes his facing; on an empty cell in front of a gun, the
        // facing of the marine who fires (the selected one, in either phase).
        const MarineRecord* m = c.occupant == kOccupantMarine
                                    ? recordOf(s.board.marines, c.index)
                                    : recordOf(s.board.marines, s.turn.selectedMarine);
        if (m) pushIfExists(stack, ImageList::FlameList, m->facing + 1);
    }
}

void pushOccupant(ImageStack& stack, const GameState& s, const CellLayers& c) {
    const KeyedImages& k = keyed();
    switch (c.occupant) {
        case kOccupantMarine:
            pushMarine(stack, s, c.index);
            break;
        case kOccupantSkarrid:
            pushSkarrid(stack, s, c.index);
            break;
        case kOccupantBlip:
            pushBlip(stack, s, c.index);
            break;
        case kOccupantRemains:
            stack.push(k.splat);
            break;
        default:
            if (isControlComputer(c.occupant))
                stack.push({ImageList::MiscList, k.controls1 + c.occupant - kOccupantComputer1});
            else if (isAirPump(c.occupant))
                stack.push({ImageList::MiscList, k.airpump1 + c.occupant - kOccupantPump1});
            break;
    }
}

// A cell with floor: the floor, then door, object, fire and occupant in that order.
void composeFloorCell(ImageStack& stack, const GameState& s, int x, int y, const CellLayers& c) {
    pushIfExists(stack, ImageList::FloorList, c.floor);
    pushDoor(stack, s, x, y, c.door);
    if (c.object >= kObjectFirst && c.object <= kObjectLast) pushObject(stack, s, c.object);
    pushFire(stack, s, c);
    pushOccupant(stack, s, c);
}

// A cell without floor: void, an exit, a wall, an entry, or a unit waiting outside the ship.
void composeFloorlessCell(ImageStack& stack, const GameState& s, int x, int y,
                          const CellLayers& c) {
    if (c.occupant == kOccupantNone && c.marker == kMarkerNone && c.object == 0) {
        stack.push(keyed().empty);
    } else if (c.marker == kMarkerExit) {
        stack.push({ImageList::EntryList, entrySide(s, x, y) + 5});
    } else if (c.object > 0 && c.occupant == kOccupantNone && c.door < 1) {
        pushIfExists(stack, ImageList::WallList, c.object);
    } else if (c.occupant == kOccupantNone && c.marker == kMarkerEntry) {
        stack.push({ImageList::EntryList, entrySide(s, x, y) + 1});
    } else if (c.occupant == kOccupantSkarrid) {
        stack.push(keyed().blank);
        pushSkarrid(stack, s, c.index);
    } else if (c.occupant == kOccupantBlip) {
        stack.push(keyed().blank);
        pushBlip(stack, s, c.index);
    }
}

// Where the small mark sits: on the marine's back, by his facing.
std::optional<std::pair<int, int>> smallMarkOffset(int facing) {
    switch (facing) {
        case kNorth:
            return std::pair{8, 14};
        case kEast:
            return std::pair{2, 8};
        case kSouth:
            return std::pair{8, 2};
        case kWest:
            return std::pair{14, 8};
        default:
            return std::nullopt;
    }
}

// BigList holds each ring whole, then cut for the top row, the left column and the corner.
std::optional<int> ringFirstPosition(const GameState& s, const CellLayers& c) {
    if (c.fire == kFireBurning1 || c.fire == kFireBurning2) return 1;
    if (c.fire == kFireTargetMark) return 5;
    bool selected = c.occupant == kOccupantMarine && c.index == s.turn.selectedMarine;
    if (selected && (s.turn.marinePhase >= 1 || s.turn.placingMarines)) return 9;
    return std::nullopt;
}

PlacedImage placeRing(int first, ScreenCell cell) {
    bool top = cell.sy == 0;
    bool left = cell.sx == 0;
    int variant = (top ? 1 : 0) + (left ? 2 : 0);
    return {{ImageList::BigList, first + variant}, left ? 0 : -8, top ? 0 : -8};
}

}  // namespace

ImageStack cellImages(const GameState& s, int x, int y) {
    ImageStack stack;
    if (!inUsedArea(s, x, y)) {
        stack.push(keyed().empty);
        return stack;
    }
    CellLayers c(s, x, y);
    if (c.floor > 0)
        composeFloorCell(stack, s, x, y, c);
    else if (c.floor == 0)
        composeFloorlessCell(stack, s, x, y, c);
    return stack;
}

void cellMarkers(const GameState& s, const ViewWindow& view, int x, int y, CellPicture& into) {
    into.ring.reset();
    into.small.reset();
    if (!view.shows(x, y) || !inUsedArea(s, x, y)) return;
    CellLayers c(s, x, y);
    if (auto first = ringFirstPosition(s, c)) into.ring = placeRing(*first, view.mapToScreen(x, y));
    if (c.occupant != kOccupantMarine) return;
    const MarineRecord* m = recordOf(s.board.marines, c.index);
    if (!m) return;
    int mark = m->weaponState == kWeaponOverwatch ? 1 : m->weaponState == kWeaponJammed ? 2 : 0;
    auto offset = smallMarkOffset(m->facing);
    if (mark > 0 && offset)
        into.small = PlacedImage{{ImageList::SmallList, mark}, offset->first, offset->second};
}

CellPicture composeCell(const GameState& s, int x, int y) {
    CellPicture picture;
    picture.images = cellImages(s, x, y);
    cellMarkers(s, ViewWindow::of(s), x, y, picture);
    return picture;
}

}  // namespace vaskorr
