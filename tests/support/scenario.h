// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios for the tests: boards drawn as text or laid out in code, the driver lines that open
// them and stand marines, Skarrid and blips on their cells, dice queued face by face, games run
// in-process on a small board, and what a run printed read back.
//
//   MapImage map = boardFromText(R"(
//   #######
//   #.1.+.E
//   #######)");
//
// Drawings use the map-source legend (docs/map-format.md); the rows lie at (0, 0) and the used area
// is their extent, shorter rows padded with void.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/cell_picture.h"
#include "board/targets.h"
#include "cli/driver.h"
#include "cli/recording_platform.h"
#include "harness.h"
#include "map_text.h"
#include "skarrid/pathing.h"
#include "state/game.h"
#include "state/game_state.h"
#include "state/invariants.h"
#include "state/map_loader.h"

namespace vaskorr::test {

// A cell of the board; (-1, -1) for none.
struct Spot {
    int x = -1, y = -1;
    bool operator==(const Spot&) const = default;
};

inline void PrintTo(const Spot& s, std::ostream* os) {
    *os << "(" << s.x << ", " << s.y << ")";
}

using Cells = std::vector<std::pair<int, int>>;

// ---- Boards -------------------------------------------------------------------------------------

// Builds a version-2 map from grid rows. A leading newline is dropped so that a raw string can
// start on the next line. `extra` holds further source lines (`cell` overrides, a `styles`
// section). Throws std::invalid_argument with the compiler's messages when the text is wrong.
MapImage boardFromText(std::string_view rows, i16 campaign = 1, i16 mission = 1,
                       std::string_view extra = {});

// A room of `w` x `h` cells, as drawing rows: floor inside a ring of wall.
std::string openRoom(int w = 21, int h = 21);

// Floor over 1..maxX-1 x 1..maxY-1 (a void rim), start squares of the two squads.
MapImage missionBoard(int campaign, int mission, const Cells& squad1, const Cells& squad2 = {},
                      int maxX = 24, int maxY = 18);

// A state in memory (no map file) whose used area 0..10 x 0..10 has floor on 1..9 x 1..9.
GameState floorDeck();

// Start squares on a lattice, four cells apart, so that every 3 x 3 block around one is floor.
Cells lattice(int count, int firstRow);

// Enough start squares for every roster: eight for the first squad, six for the second.
MapImage rosterBoard(int campaign, int mission);

// ---- Driver lines -------------------------------------------------------------------------------

// `text` as a line of a script.
std::string line(const std::string& text);

// Writes `map` as `name` into `dir` and opens it.
std::string loadMap(const TempDir& dir, const std::string& name, const MapImage& map);

// Opens the drawing `rows` (campaign 0, mission 0: no setup runs) from `dir`.
std::string openBoard(const TempDir& dir, const std::string& rows = openRoom());

// Opens a blank 51 x 51 board of campaign 0, mission 0 (no floor, no setup) from `dir`.
std::string openBlankBoard(const TempDir& dir);

std::string setVar(const std::string& name, int value);
std::string setCell(int x, int y, int layer, int value);
// Field `name` of record `k` of `table` ("marine", "skarrid", "blip").
std::string field(const std::string& table, int k, const std::string& name, int value);

std::string wallAt(int x, int y);
std::string doorAt(int x, int y, int state);
std::string fireAt(int x, int y, int value);
// A bulkhead as our maps draw it: an entry cell without floor holding an open door.
std::string bulkheadAt(int x, int y);

// What a marine is given besides his cell. A field left empty is not written: the record keeps
// what it had.
struct Kit {
    std::optional<int> facing = kNorth;
    std::optional<int> ap = kMarineAP;
    std::optional<int> weapons = kWeaponKinter;
};
// Only a facing, for the scenes that look rather than act.
inline Kit facingOnly(int facing) {
    return {facing, std::nullopt, std::nullopt};
}
// Only action points, for the scenes of the turn.
inline Kit pointsOnly(int ap) {
    return {std::nullopt, ap, std::nullopt};
}

// Marine `k` on (x, y) with `kit` (by default facing north with 4 AP and a storm kinter).
std::string marineAt(int k, int x, int y, const Kit& kit = {});

// Marine `k` on (x, y) facing `facing`, then armed with `weapons`.
std::string gunnerAt(int k, int x, int y, int facing, int weapons);

// Record `k` of the Skarrid ("skarrid") or blip ("blip") table on (x, y) in `state`; only a unit
// on the board (state 1) is marked on its cell.
std::string alienAt(const std::string& table, int k, int x, int y, int state = 1);

// Skarrid `k` on the board at (x, y) facing `facing`.
std::string skarridAt(int k, int x, int y, int facing = kSouth);

// The selected marine 0 with `ap` action points and `cp` command points.
std::string points(int ap, int cp);

// The marine phase under way, the panel showing it; with `cp`, the command points set first.
std::string marinePhase(std::optional<int> cp = std::nullopt);

// The room opened, marine 0 on (10, 15) facing north with `weapons`, the marine phase under way.
std::string shooterRoom(const TempDir& dir, int weapons = kWeaponKinter);

// ---- Dice ---------------------------------------------------------------------------------------

// The value of rand that makes a die of `sides` show `face`.
constexpr double dieFace(int face, int sides = 6) {
    return (face - 0.5) / sides;
}

// Queues the faces of dice of `sides` for the next draws.
std::string dice(std::initializer_list<int> faces, int sides = 6);

// ---- Reading a run ------------------------------------------------------------------------------

// The lines a run printed that carry `member` ("vars" for the dumps, "layers" for cells, "rows"
// for layers), in order.
std::vector<Json> printed(const ScriptRun& run, const char* member);

// The results of the `call` lines of procedure `name`, in order.
std::vector<Json> results(const ScriptRun& run, const std::string& name);

bool contains(const Json& list, const std::string& item);

// What a dump must show: a JSON pointer into it and the value there.
using Expectations = std::vector<std::pair<std::string, Json>>;

void expectDump(const Json& dump, const Expectations& expected, const std::string& what);

// Runs `script` with a dump at its end and checks the dump.
Json runAndExpect(const std::string& script, const Expectations& expected, const std::string& what);

// Opens `map` as a mission after the script lines in `before` (a rand queue, say), then runs
// `after` and dumps the state.
ScriptRun openMission(const MapImage& map, const std::string& before = "",
                      const std::string& after = "");

// The state right after the mission's setup, as the last dump of `openMission` shows it.
Json stateAfterOpening(const MapImage& map, const std::string& before = "");

// One game kept across several scripts, for the tests that also reach into the window's state.
class Session {
  public:
    explicit Session(std::string programFolder = ".")
        : driver_(out_, err_, 1, std::move(programFolder)) {}

    // Runs the lines of `script`; the exit status.
    int run(const std::string& script) {
        std::istringstream in(script);
        return driver_.run(in);
    }
    Json dump();
    Game& game() { return driver_.game(); }
    cli::RecordingPlatform& platform() { return driver_.platform(); }
    std::string notes() const { return err_.str(); }

  private:
    std::ostringstream out_, err_;
    cli::Driver driver_;
};

// ---- Sight scenes -------------------------------------------------------------------------------
//
// Drawn with the viewer facing north (up); a drawing turns into a map file plus the driver lines
// that put the viewer and the units on it, at any of the four facings (the drawing turned a
// quarter clockwise per facing). Besides the map legend:
//
//   V  the viewer (marine 0)     T  the target (plain floor)    u  a Skarrid on floor
//   U  a Skarrid on the target   f  burning floor (fire 2)      F  burning target (fire 1)
//   n  fresh flame (8) on floor  N  fresh flame (9) on target   m  muzzle flash (3)
//   D  a closed door on the target                              W  a wall as the target

struct SightLayout {
    std::string terrain;  // the drawing in the map-source legend
    Spot viewer, target;
    std::vector<Spot> skarrids;
    std::vector<std::pair<Spot, int>> fires;  // cell and fire value
};

// Rows of a drawing, padded to one width.
std::vector<std::string> drawingRows(const std::string& drawing);

// The drawing turned a quarter clockwise `turns` times: north becomes east, east south, and so on.
std::vector<std::string> turned(std::vector<std::string> rows, int turns);

SightLayout layoutOf(const std::vector<std::string>& rows);

// The driver lines that open the drawing's board (written into `dir`) and stand its units and
// fires on it. The viewer is marine 0 with `facing`.
std::string sightSetup(const TempDir& dir, const SightLayout& l, int facing);

std::string losLine(Spot viewer, Spot target);

// ---- Games in-process ---------------------------------------------------------------------------

// Marine record `k` on `c` with `facing`, `weapons` and 4 AP, his cell marked.
MarineRecord& placeMarine(GameState& s, int k, Spot c, int facing, i16 weapons = kWeaponKinter);
// Skarrid record `k` on the board on `c` with `facing`, his cell marked.
SkarridRecord& placeSkarrid(GameState& s, int k, Spot c, int facing);
// Blip record `k` on the board on `c`, its cell marked.
BlipRecord& placeBlip(GameState& s, int k, Spot c);

// A game in-process on a small drawn board, with units put straight into the tables. It ends by
// checking that board and tables still agree.
class BoardGame {
  public:
    explicit BoardGame(const std::string& rows, int campaign = 0, int mission = 0);
    ~BoardGame();
    BoardGame(const BoardGame&) = delete;
    BoardGame& operator=(const BoardGame&) = delete;

    MarineRecord& marine(int k, Spot c, int facing, i16 weapons = kWeaponKinter) {
        return placeMarine(g.s, k, c, facing, weapons);
    }
    SkarridRecord& skarrid(int k, Spot c, int facing) { return placeSkarrid(g.s, k, c, facing); }
    BlipRecord& blip(int k, Spot c) { return placeBlip(g.s, k, c); }
    // Takes every cell off the walk, as a path build starts by doing.
    void clearWalk();
    i16 at(Spot c, int layer) const { return g.s.board.map.at(c.x, c.y, layer); }
    void set(Spot c, int layer, int value) { g.s.board.map.set(c.x, c.y, layer, value); }
    // The cell a path procedure chose; (-1, -1) when it chose none.
    static Spot cellOf(const PathStep& step);
    const SkarridRecord& skarridRecord(int k) const {
        return g.s.board.skarrids[static_cast<std::size_t>(k)];
    }
    const BlipRecord& blipRecord(int k) const {
        return g.s.board.blips[static_cast<std::size_t>(k)];
    }
    int soundCount(const std::string& cue) const;
    // Queues the values of the next draws.
    void force(std::initializer_list<double> values);

    cli::RecordingPlatform platform;
    RandomSource rng{1};
    Game g;
};

// ---- Pictures -----------------------------------------------------------------------------------

// A state for the picture tests: a used area of 41 x 31 cells, the view centred on (20, 15) so
// that it shows columns 4..34 and rows 6..23.
GameState pictureBoard();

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
