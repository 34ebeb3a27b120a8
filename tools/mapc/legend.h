// SPDX-License-Identifier: GPL-3.0-or-later
// The characters of a map source's grid. Each character stands for one kind of cell: the values it
// puts into the floor, object, occupant, door and marker layers. Floor and wall styles come from
// the map's default style or the styles section; every other value is written as a cell override.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/types.h"

namespace vaskorr::maptext {

// Names of the eleven layers, as `cell` lines write them.
inline constexpr std::array<std::string_view, kLayerCount> kLayerNames = {
    "floor",  "object", "occupant", "index",  "fire",   "door",
    "marker", "path",   "score",    "spare9", "spare10"};

struct Glyph {
    char ch;
    bool floor;  // the cell has floor, in its floor style
    bool wall;   // the object layer holds the cell's wall style (the cell has no floor)
    i16 object;  // object code when not a wall
    i16 occupant;
    i16 door;
    i16 marker;
    const char* meaning;
};

// Every grid character, in the order the decompiler prefers them when two fit a cell equally well.
std::span<const Glyph> glyphs();

// The glyph drawn with `ch`, or nullptr when `ch` is not in the legend.
const Glyph* glyphFor(char ch);

// Whether a value is a style (1..26) that the styles section can write as a letter a..z.
constexpr bool isStyle(int value) {
    return value >= 1 && value <= kStyleCount;
}
constexpr char styleLetter(int style) {
    return static_cast<char>('a' + style - 1);
}

// Whether the glyph takes a style (floor style for floor cells, wall style for walls).
constexpr bool takesStyle(const Glyph& g) {
    return g.floor || g.wall;
}

// The values a glyph puts into the five layers of its cell, given the style the cell is drawn in.
std::array<i16, kLayerCount> glyphValues(const Glyph& g, i16 style);

// The glyph that describes a cell with the fewest overrides (the earliest one on a tie).
const Glyph& bestGlyph(const std::array<i16, kLayerCount>& cell);

}  // namespace vaskorr::maptext
