// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include <algorithm>
#include <stdexcept>

#include "cli/state_json.h"
#include "state/text.h"

namespace vaskorr::test {

// ---- Boards -------------------------------------------------------------------------------------

MapImage boardFromText(std::string_view rows, i16 campaign, i16 mission, std::string_view extra) {
    std::vector<std::string> lines;
    // The bound is `<=` so the text after the last newline still becomes a line, even when empty;
    // a failed find gives npos, which min clamps to the size. Example: "ab\ncd" gives "ab" and
    // "cd", while "ab\n" gives "ab" and "".
    for (std::size_t start = 0; start <= rows.size();) {
        std::size_t end = std::min(rows.find('\n', start), rows.size());
        lines.emplace_back(rows.substr(start, end - start));
        start = end + 1;
    }
    // Only one leading empty line is dropped, the one a raw string opens with; any further blank
    // rows at the top stay as rows of void. Every trailing empty line goes.
    if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty()) throw std::invalid_argument("boardFromText: no rows");
    // The widest row sets the width. Example: rows "#####" and "#.1" give width 5 and the header
    // "area 0 4 0 1".
    std::size_t width = 1;
    for (const std::string& row : lines) width = std::max(width, row.size());

    std::string text =
        concat("vaskorr-map 1\nversion 2\ncampaign ", std::to_string(campaign), "\nmission ",
               std::to_string(mission), "\narea 0 ", std::to_string(width - 1), " 0 ",
               std::to_string(lines.size() - 1), "\ngrid\n");
    // Each row is padded with spaces to the common width and fenced with '|', so every grid line
    // has the same length.
    for (std::string& row : lines) text += concat("|", row.append(width - row.size(), ' '), "|\n");
    // `extra` follows the grid, so its lines come after the grid section in the source.
    text += extra;

    MapTextParse parse = compileMapText(text);
    if (parse.map) return *parse.map;
    // Every compiler error goes into the exception message, one per indented line.
    std::string why = "boardFromText:";
    for (const MapTextError& e : parse.errors) why += concat("\n  ", describe(e));
    throw std::invalid_argument(why);
}

// '#' on the outer ring and '.' inside, each row ending in a newline. Example: openRoom(3, 3)
// gives "###\n#.#\n###\n"; boardFromText drops that final newline.
std::string openRoom(int w, int h) {
    std::string rows;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            rows += (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

MapImage missionBoard(int campaign, int mission, const Cells& squad1, const Cells& squad2, int maxX,
                      int maxY) {
    MapImage map = blankMap(campaign, mission, maxX, maxY);
    // Floor stops short of column maxX and row maxY, as well as column and row 0. Start markers
    // are set whatever lies beneath them.
    for (int y = 1; y < maxY; ++y)
        for (int x = 1; x < maxX; ++x) map.grid.set(x, y, kLayerFloor, 1);
    for (auto [x, y] : squad1) map.grid.set(x, y, kLayerMarker, kMarkerStartSquad1);
    for (auto [x, y] : squad2) map.grid.set(x, y, kLayerMarker, kMarkerStartSquad2);
    return map;
}

Cells lattice(int count, int firstRow) {
    Cells cells;
    // Five squares per row, at columns 3, 7, 11, 15 and 19; each further five start a row four
    // cells lower. Example: k = 7 gives (11, firstRow + 4).
    for (int k = 0; k < count; ++k) cells.emplace_back(3 + 4 * (k % 5), firstRow + 4 * (k / 5));
    return cells;
}

MapImage rosterBoard(int campaign, int mission) {
    // The first squad fills rows 3 and 7, and the second rows 11 and 15. Every square then lies in
    // x 3..19 and y 3..15, so the 3 x 3 block around it sits inside the floored 1..23 x 1..17.
    return missionBoard(campaign, mission, lattice(8, 3), lattice(6, 11), 24, 18);
}

// ---- Driver lines -------------------------------------------------------------------------------

std::string line(const std::string& text) {
    return concat(text, "\n");
}

std::string loadMap(const TempDir& dir, const std::string& name, const MapImage& map) {
    return concat("load ", dir.writeMap(name, map), "\n");
}

std::string openBoard(const TempDir& dir, const std::string& rows) {
    // Campaign 0 and mission 0 are passed, and the file always takes the name room.map in `dir`.
    return loadMap(dir, "room.map", boardFromText(rows, 0, 0));
}

std::string openBlankBoard(const TempDir& dir) {
    // blankMap with 50 and 50 gives the 51 x 51 board the header names.
    return loadMap(dir, "board.map", blankMap(0, 0, 50, 50));
}

std::string setVar(const std::string& name, int value) {
    return concat("set ", name, " ", std::to_string(value), "\n");
}

std::string setCell(int x, int y, int layer, int value) {
    return concat("set cell ", std::to_string(x), " ", std::to_string(y), " ",
                  std::to_string(layer), " ", std::to_string(value), "\n");
}

std::string field(const std::string& table, int k, const std::string& name, int value) {
    return concat("set ", table, " ", std::to_string(k), " ", name, " ", std::to_string(value),
                  "\n");
}

std::string wallAt(int x, int y) {
    // A wall is written as the floor cleared, then object 1 on the cell.
    return concat(setCell(x, y, kLayerFloor, 0), setCell(x, y, kLayerObject, 1));
}

std::string doorAt(int x, int y, int state) {
    return setCell(x, y, kLayerDoor, state);
}

std::string fireAt(int x, int y, int value) {
    return setCell(x, y, kLayerFire, value);
}

std::string bulkheadAt(int x, int y) {
    // The floor is cleared and an open door and an entry marker are set on the same cell.
    return concat(setCell(x, y, kLayerFloor, 0), setCell(x, y, kLayerDoor, kDoorOpen),
                  setCell(x, y, kLayerMarker, kMarkerEntry));
}

std::string marineAt(int k, int x, int y, const Kit& kit) {
    // onBoard, x and y are always written. Kit fields are written only when set, and the cell's
    // occupant and index come last. Any cell the marine held before stays marked.
    std::string lines = concat(field("marine", k, "onBoard", 1), field("marine", k, "x", x),
                               field("marine", k, "y", y));
    if (kit.facing) lines += field("marine", k, "facing", *kit.facing);
    if (kit.ap) lines += field("marine", k, "AP", *kit.ap);
    if (kit.weapons) lines += field("marine", k, "weapons", *kit.weapons);
    return concat(lines, setCell(x, y, kLayerOccupant, kOccupantMarine),
                  setCell(x, y, kLayerIndex, k));
}

std::string gunnerAt(int k, int x, int y, int facing, int weapons) {
    // `{.facing = facing}` leaves ap and weapons at their defaults. marineAt therefore writes the
    // default weapons line first, and the line added here overrides it.
    return concat(marineAt(k, x, y, {.facing = facing}), field("marine", k, "weapons", weapons));
}

std::string alienAt(const std::string& table, int k, int x, int y, int state) {
    std::string lines =
        concat(field(table, k, "state", state), field(table, k, "x", x), field(table, k, "y", y));
    // A record in any other state gets its fields written, but its cell is left untouched.
    if (state != 1) return lines;
    // Any table name other than "skarrid" marks the cell as a blip.
    const int kind = table == "skarrid" ? kOccupantSkarrid : kOccupantBlip;
    return concat(lines, setCell(x, y, kLayerOccupant, kind), setCell(x, y, kLayerIndex, k));
}

std::string skarridAt(int k, int x, int y, int facing) {
    return concat(alienAt("skarrid", k, x, y), field("skarrid", k, "facing", facing));
}

std::string points(int ap, int cp) {
    // Only marine 0's AP is written.
    return concat(field("marine", 0, "AP", ap), setVar("marCP", cp));
}

std::string marinePhase(std::optional<int> cp) {
    // When given, the command points are set before the phase starts and the buttons refresh.
    return concat(cp ? setVar("marCP", *cp) : std::string(),
                  "set MarinePhase 1\ncall SetButtons\n");
}

std::string shooterRoom(const TempDir& dir, int weapons) {
    // old_x and old_y are set to -1 after the gunner stands.
    return concat(openBoard(dir), gunnerAt(0, 10, 15, kNorth, weapons),
                  "set old_x -1\nset old_y -1\n");
}

// ---- Dice ---------------------------------------------------------------------------------------

std::string dice(std::initializer_list<int> faces, int sides) {
    std::string lines = "rand";
    // Each face becomes the midpoint of its slice of [0, 1). Example: face 3 of 6 gives 2.5 / 6 ≈
    // 0.417, which lies inside [2/6, 3/6).
    for (int d : faces) lines += concat(" ", std::to_string(dieFace(d, sides)));
    return concat(lines, "\n");
}

// ---- Reading a run ------------------------------------------------------------------------------

std::vector<Json> printed(const ScriptRun& run, const char* member) {
    std::vector<Json> lines;
    // Any printed object carrying `member` is kept, whatever else it holds.
    for (const Json& j : run.output)
        if (j.contains(member)) lines.push_back(j);
    return lines;
}

std::vector<Json> results(const ScriptRun& run, const std::string& name) {
    std::vector<Json> values;
    for (const Json& j : run.output)
        if (j.contains("call") && j["call"] == name) values.push_back(j["result"]);
    return values;
}

bool contains(const Json& list, const std::string& item) {
    for (const Json& v : list)
        if (v == item) return true;
    return false;
}

void expectDump(const Json& dump, const Expectations& expected, const std::string& what) {
    for (const auto& [pointer, value] : expected) {
        const Json::json_pointer at(pointer);
        // A missing path is reported and skipped, so the remaining expectations are still checked.
        if (!dump.contains(at)) {
            ADD_FAILURE() << what << ": nothing at " << pointer;
            continue;
        }
        EXPECT_EQ(dump.at(at), value) << what << ": " << pointer;
    }
}

Json runAndExpect(const std::string& script, const Expectations& expected,
                  const std::string& what) {
    ScriptRun run = runScript(concat(script, "dump\n"));
    EXPECT_EQ(run.status, 0) << what << ": " << run.errors;
    // A failed run returns null JSON without checking any expectation.
    if (run.status != 0) return Json();
    const Json dump = run.lastDump();
    expectDump(dump, expected, what);
    return dump;
}

ScriptRun openMission(const MapImage& map, const std::string& before, const std::string& after) {
    TempDir dir;
    // The map is written into a TempDir local to this call, and the whole run finishes before that
    // object goes out of scope.
    return runScript(concat(before, loadMap(dir, "mission.map", map), after, "dump\n"));
}

Json stateAfterOpening(const MapImage& map, const std::string& before) {
    // The run's status is not checked here; lastDump is read as it stands.
    return openMission(map, before).lastDump();
}

Json Session::dump() {
    return cli::dumpGame(driver_.game(), driver_.vars(), driver_.platform());
}

// ---- Sight scenes -------------------------------------------------------------------------------

std::vector<std::string> drawingRows(const std::string& drawing) {
    std::vector<std::string> rows;
    std::size_t width = 0;
    // Unlike boardFromText, the bound is `<`, so a trailing newline adds no empty row. A leading
    // newline, though, gives an empty first row, padded to width with spaces.
    for (std::size_t start = 0; start < drawing.size();) {
        std::size_t end = std::min(drawing.find('\n', start), drawing.size());
        rows.push_back(drawing.substr(start, end - start));
        width = std::max(width, rows.back().size());
        start = end + 1;
    }
    for (std::string& r : rows) r.resize(width, ' ');
    return rows;
}

std::vector<std::string> turned(std::vector<std::string> rows, int turns) {
    for (int t = 0; t < turns; ++t) {
        // The output has w rows of h characters, and cell (x, y) moves to row x, column h-1-y.
        // Example: in a 2 x 3 drawing, the top-left cell (0, 0) lands at out[0][1], the top-right
        // of the 3 x 2 result, so the turn is clockwise.
        const std::size_t h = rows.size(), w = rows.empty() ? 0 : rows[0].size();
        std::vector<std::string> out(w, std::string(h, ' '));
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x) out[x][h - 1 - y] = rows[y][x];
        rows = std::move(out);
    }
    return rows;
}

SightLayout layoutOf(const std::vector<std::string>& rows) {
    SightLayout l;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The row is copied so that legend letters can be rewritten without touching the caller's
        // rows.
        std::string row = rows[y];
        for (std::size_t x = 0; x < row.size(); ++x) {
            const Spot at{static_cast<int>(x), static_cast<int>(y)};
            char& c = row[x];
            if (c == 'V') l.viewer = at;
            // When a drawing holds several viewers or targets, the last one in scan order wins.
            if (c == 'T' || c == 'U' || c == 'F' || c == 'N' || c == 'D' || c == 'W') l.target = at;
            if (c == 'u' || c == 'U') l.skarrids.push_back(at);
            if (c == 'f') l.fires.push_back({at, kFireBurning2});
            if (c == 'F') l.fires.push_back({at, kFireBurning1});
            if (c == 'n') l.fires.push_back({at, kFireFresh1});
            if (c == 'N') l.fires.push_back({at, kFireFresh2});
            if (c == 'm') l.fires.push_back({at, kFireMuzzle});
            // 'D' becomes a door and 'W' a wall. The unit, fire and marker letters become floor,
            // and every other character stays as drawn.
            c = c == 'D'                                                ? '+'
                : c == 'W'                                              ? '#'
                : std::string("VTuUfFnNm").find(c) != std::string::npos ? '.'
                                                                        : c;
        }
        l.terrain += concat(row, "\n");
    }
    return l;
}

std::string sightSetup(const TempDir& dir, const SightLayout& l, int facing) {
    // The viewer gets only a facing, so marine 0 keeps whatever AP and weapons its record holds.
    std::string script = concat(loadMap(dir, "sight.map", boardFromText(l.terrain, 0, 0)),
                                marineAt(0, l.viewer.x, l.viewer.y, facingOnly(facing)));
    for (std::size_t k = 0; k < l.skarrids.size(); ++k)
        script += alienAt("skarrid", static_cast<int>(k), l.skarrids[k].x, l.skarrids[k].y);
    for (const auto& [cell, fire] : l.fires) script += fireAt(cell.x, cell.y, fire);
    return script;
}

std::string losLine(Spot viewer, Spot target) {
    return concat("los ", std::to_string(viewer.x), " ", std::to_string(viewer.y), " ",
                  std::to_string(target.x), " ", std::to_string(target.y), "\n");
}

// ---- Games in-process ---------------------------------------------------------------------------

namespace {

void occupy(GameState& s, Spot c, int kind, int index) {
    // Only the new cell is written; the unit's previous cell keeps its marks.
    s.board.map.set(c.x, c.y, kLayerOccupant, kind);
    s.board.map.set(c.x, c.y, kLayerIndex, index);
}

}  // namespace

MarineRecord& placeMarine(GameState& s, int k, Spot c, int facing, i16 weapons) {
    MarineRecord& m = s.board.marines[static_cast<std::size_t>(k)];
    m.onBoard = 1;
    m.x = static_cast<i16>(c.x);
    m.y = static_cast<i16>(c.y);
    m.facing = static_cast<i16>(facing);
    m.weapons = weapons;
    // AP is reset to kMarineAP on every placement.
    m.actionPoints = kMarineAP;
    occupy(s, c, kOccupantMarine, k);
    return m;
}

SkarridRecord& placeSkarrid(GameState& s, int k, Spot c, int facing) {
    SkarridRecord& r = s.board.skarrids[static_cast<std::size_t>(k)];
    r.state = kSkarridOnBoard;
    r.x = static_cast<i16>(c.x);
    r.y = static_cast<i16>(c.y);
    r.facing = static_cast<i16>(facing);
    // The frame is set to 1 along with the position.
    r.frame = 1;
    occupy(s, c, kOccupantSkarrid, k);
    return r;
}

BlipRecord& placeBlip(GameState& s, int k, Spot c) {
    BlipRecord& b = s.board.blips[static_cast<std::size_t>(k)];
    b.state = kBlipOnBoard;
    b.x = static_cast<i16>(c.x);
    b.y = static_cast<i16>(c.y);
    occupy(s, c, kOccupantBlip, k);
    return b;
}

// platform and rng are declared before g, so both are constructed before g receives them.
BoardGame::BoardGame(const std::string& rows, int campaign, int mission) : g(platform, rng) {
    installMap(g.s, boardFromText(rows, static_cast<i16>(campaign), static_cast<i16>(mission)),
               "test.map");
    // No target is chosen, and no marine phase is under way.
    g.s.board.targetX = -1;
    g.s.board.targetY = -1;
    g.s.turn.marinePhase = 0;
    g.s.view.centerX = 15;
    g.s.view.centerY = 9;
}

BoardGame::~BoardGame() {
    // Each problem stateProblems finds in the final state becomes its own test failure.
    for (const std::string& p : stateProblems(g.s)) ADD_FAILURE() << p;
}

void BoardGame::clearWalk() {
    // The whole grid up to kGridMax inclusive is cleared, not only the used area, with -1 on the
    // path layer.
    for (int x = 0; x <= kGridMax; ++x)
        for (int y = 0; y <= kGridMax; ++y) g.s.board.map.set(x, y, kLayerPath, -1);
}

Spot BoardGame::cellOf(const PathStep& step) {
    return step.cell ? Spot{step.cell->x, step.cell->y} : Spot{-1, -1};
}

int BoardGame::soundCount(const std::string& cue) const {
    int n = 0;
    // A recorded sound counts once when `cue` appears anywhere in it.
    for (const std::string& s : platform.sounds) n += s.find(cue) != std::string::npos ? 1 : 0;
    return n;
}

void BoardGame::force(std::initializer_list<double> values) {
    // Values are queued in the order given.
    for (double v : values) rng.force(v);
}

GameState floorDeck() {
    GameState s;
    s.board.maxX = s.board.maxY = 10;
    // Floor covers 1..9 on both axes, leaving a void rim inside the used area up to 10.
    for (int x = 1; x < 10; ++x)
        for (int y = 1; y < 10; ++y) s.board.map.set(x, y, kLayerFloor, 1);
    return s;
}

// ---- Pictures -----------------------------------------------------------------------------------

GameState pictureBoard() {
    GameState s;
    s.board.minX = 0;
    s.board.maxX = 40;
    s.board.minY = 0;
    s.board.maxY = 30;
    s.view.centerX = 20;
    s.view.centerY = 15;
    // The last target is set to none, (-1, -1).
    s.turn.lastTargetX = -1;
    s.turn.lastTargetY = -1;
    return s;
}

}  // namespace vaskorr::test
