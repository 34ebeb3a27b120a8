// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/image_table.h"

#include <array>
#include <vector>

namespace vaskorr {
namespace {

// Indexed by the ImageList value, so the names must stay in the enum's order, one per list.
constexpr std::array<std::string_view, kImageListCount> kListNames = {
    "MarineList", "SkarridList", "BlipList", "EntryList", "FloorList", "DoorList",
    "WallList",   "FlameList",   "MiscList", "BigList",   "SmallList",
};

// Collects rows in load order and counts each list's pictures. Because the count is
// pre-incremented, the first picture added to a list gets position 1, the second 2, and so on.
class RowBuilder {
  public:
    void add(ImageList list, std::string key, std::string file) {
        int& position = sizes_[static_cast<std::size_t>(list)];
        // For example, the third row added to FloorList is stored with position 3, and sizes_ for
        // FloorList becomes 3.
        rows_.push_back({list, ++position, std::move(key), std::move(file)});
    }
    // Pictures whose file is their key with ".bmp".
    void addNamed(ImageList list, std::initializer_list<const char*> keys) {
        for (const char* key : keys) add(list, key, std::string(key) + ".bmp");
    }

    std::vector<ImageRow> rows_;
    // Value-initialised to zeros, so every list starts empty.
    std::array<int, kImageListCount> sizes_{};
};

// Files of a figure facing north, east, south and west: "mann.bmp", "mane.bmp", ...
void addFacings(RowBuilder& b, ImageList list, const std::string& stem) {
    // Facing rows have no key, so they are reachable only by position: n, e, s, w take four
    // consecutive positions.
    for (char f : {'n', 'e', 's', 'w'}) b.add(list, "", stem + f + ".bmp");
}

void addUnits(RowBuilder& b) {
    // Four stems of four facings fill MarineList positions 1 to 16: "man" at 1 to 4, then "fman"
    // at 5 to 8, "sman" at 9 to 12, "cman" at 13 to 16.
    for (const char* prefix : {"", "f", "s", "c"})
        addFacings(b, ImageList::MarineList, std::string(prefix) + "man");
    // Each facing adds its plain and its "2" picture in turn, so SkarridList holds skarridn at 1,
    // skarridn2 at 2, and so on up to 8. "blank" then takes position 9.
    for (const char* f : {"n", "e", "s", "w"}) {
        b.add(ImageList::SkarridList, "", std::string("skarrid") + f + ".bmp");
        b.add(ImageList::SkarridList, "", std::string("skarrid") + f + "2.bmp");
    }
    b.add(ImageList::SkarridList, "blank", "blank.bmp");
    b.addNamed(ImageList::BlipList, {"blip", "blip2", "blip3"});
}

void addBoard(RowBuilder& b) {
    b.add(ImageList::EntryList, "sentn", "skrentn.bmp");
    b.add(ImageList::EntryList, "sente", "skrente.bmp");
    b.add(ImageList::EntryList, "sents", "skrents.bmp");
    b.add(ImageList::EntryList, "sentw", "skrentw.bmp");
    b.add(ImageList::EntryList, "mexts", "exits.bmp");
    b.add(ImageList::EntryList, "mextw", "exitw.bmp");
    b.add(ImageList::EntryList, "mextn", "exitn.bmp");
    b.add(ImageList::EntryList, "mexte", "exite.bmp");
    // Letters a to z give FloorList 26 pictures at positions 1 to 26.
    for (char c = 'a'; c <= 'z'; ++c)
        b.add(ImageList::FloorList, "", std::string("32floor") + c + ".bmp");
    // Closed, moving, open, destroyed; each first with the leaf west, then turned a quarter.
    for (std::string_view sides : {"wn", "es"}) {
        // DoorList order is wdoor1, ndoor1, wdoor2, ndoor2, wdoor3, ndoor3, wdoorb, ndoorb, then
        // the same eight with e and s, 16 keyless rows in all.
        for (const char* state : {"1", "2", "3", "b"}) {
            for (char side : sides)
                b.add(ImageList::DoorList, "", std::string(1, side) + "door" + state + ".bmp");
        }
    }
    // Walls, like floors, take positions 1 to 26 of their own list.
    for (char c = 'a'; c <= 'z'; ++c)
        b.add(ImageList::WallList, "", std::string("32wall") + c + ".bmp");
}

void addMarks(RowBuilder& b) {
    // FlameList: shoot facings at 1 to 4, "flame" at 5, "flame1" at 6, "flame2" at 7.
    addFacings(b, ImageList::FlameList, "shoot");
    b.add(ImageList::FlameList, "flame", "transparent.bmp");
    b.addNamed(ImageList::FlameList, {"flame1", "flame2"});

    b.add(ImageList::MiscList, "splat", "splat.bmp");
    b.add(ImageList::MiscList, "mok", "mok.bmp");
    b.add(ImageList::MiscList, "toxin", "toxin.bmp");
    b.add(ImageList::MiscList, "archive", "vaskorrarch.bmp");
    b.add(ImageList::MiscList, "cargo", "cargo.bmp");
    b.add(ImageList::MiscList, "damping", "damping.bmp");
    b.add(ImageList::MiscList, "empty", "blank.bmp");
    b.addNamed(ImageList::MiscList, {"controls1", "controls2", "controls3", "airpump1", "airpump2",
                                     "airpump3", "airpump4"});
    b.addNamed(ImageList::MiscList,
               {"cryo-nw-1", "cryo-nw-0", "cryo-ne-2", "cryo-ne-1", "cryo-ne-0", "cryo-se-2",
                "cryo-se-1", "cryo-se-0", "cryo-sw-2", "cryo-sw-1", "cryo-sw-0"});
    b.add(ImageList::MiscList, "blood", "blood.bmp");

    // Each ring whole, then cut for the top row, the left column and the top-left corner.
    const std::array<std::pair<const char*, const char*>, 3> rings = {
        {{"flame", "48flame"}, {"targetring", "targetring"}, {"mselect", "mselect"}}};
    // Each ring adds four keyed rows to BigList, so the three rings fill positions 1 to 12.
    for (const auto& [key, stem] : rings) {
        b.add(ImageList::BigList, key, std::string(stem) + ".bmp");
        b.add(ImageList::BigList, std::string(key) + "top", std::string(stem) + "_top.bmp");
        b.add(ImageList::BigList, std::string(key) + "left", std::string(stem) + "_left.bmp");
        b.add(ImageList::BigList, std::string(key) + "topleft",
              std::string(stem) + "_top_left.bmp");
    }
    b.addNamed(ImageList::SmallList, {"overwatch", "jammed"});
}

// Built once, on the first call, as a function-local static. The call order units, board, marks
// fixes the order of imageRows() and every position.
const RowBuilder& table() {
    static const RowBuilder built = [] {
        RowBuilder b;
        addUnits(b);
        addBoard(b);
        addMarks(b);
        return b;
    }();
    return built;
}

}  // namespace

// Not range-checked; the value must be one of the eleven enumerators.
std::string_view imageListName(ImageList list) {
    return kListNames[static_cast<std::size_t>(list)];
}

// The span views the static table, so it stays valid for the rest of the program.
std::span<const ImageRow> imageRows() {
    return table().rows_;
}

int imageListSize(ImageList list) {
    return table().sizes_[static_cast<std::size_t>(list)];
}

// An empty key never matches, so keyless rows cannot be found by key. Otherwise the scan returns
// the first row of that list with the key.
std::optional<ImageRef> imageByKey(ImageList list, std::string_view key) {
    if (key.empty()) return std::nullopt;
    for (const ImageRow& row : imageRows()) {
        if (row.list == list && row.key == key) return ImageRef{list, row.position};
    }
    return std::nullopt;
}

}  // namespace vaskorr
