// A small board for the picture tests: a used area of 41 x 31 cells, the view centred on (20, 15)
// so that it shows columns 4..34 and rows 6..23, and shorthands for the pictures of each list.
#pragma once

#include <ostream>

#include "board/cell_picture.h"
#include "state/game_state.h"

namespace vaskorr::test {

inline GameState pictureBoard() {
    GameState s;
    s.board.minX = 0;
    s.board.maxX = 40;
    s.board.minY = 0;
    s.board.maxY = 30;
    s.view.centerX = 20;
    s.view.centerY = 15;
    s.turn.lastTargetX = -1;
    s.turn.lastTargetY = -1;
    return s;
}

// Puts marine record `k` on (x, y) with the given facing and ranged-weapon flags.
inline MarineRecord& putMarine(GameState& s, int k, int x, int y, i16 facing, i16 weapons) {
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    m.onBoard = 1;
    m.x = static_cast<i16>(x);
    m.y = static_cast<i16>(y);
    m.facing = facing;
    m.weapons = weapons;
    m.actionPoints = kMarineAP;
    s.board.map.set(x, y, kLayerOccupant, kOccupantMarine);
    s.board.map.set(x, y, kLayerIndex, k);
    return m;
}

inline ImageRef marineImg(int p) {
    return {ImageList::MarineList, p};
}
inline ImageRef skarridImg(int p) {
    return {ImageList::SkarridList, p};
}
inline ImageRef blipImg(int p) {
    return {ImageList::BlipList, p};
}
inline ImageRef entryImg(int p) {
    return {ImageList::EntryList, p};
}
inline ImageRef floorImg(int p) {
    return {ImageList::FloorList, p};
}
inline ImageRef doorImg(int p) {
    return {ImageList::DoorList, p};
}
inline ImageRef wallImg(int p) {
    return {ImageList::WallList, p};
}
inline ImageRef flameImg(int p) {
    return {ImageList::FlameList, p};
}
inline ImageRef miscImg(int p) {
    return {ImageList::MiscList, p};
}
inline ImageRef bigImg(int p) {
    return {ImageList::BigList, p};
}
inline ImageRef smallImg(int p) {
    return {ImageList::SmallList, p};
}

}  // namespace vaskorr::test

namespace vaskorr {

inline std::ostream& operator<<(std::ostream& out, const ImageRef& image) {
    return out << imageListName(image.list) << ' ' << image.position;
}
inline std::ostream& operator<<(std::ostream& out, const PlacedImage& placed) {
    return out << placed.image << " at (" << placed.dx << ", " << placed.dy << ")";
}

}  // namespace vaskorr
