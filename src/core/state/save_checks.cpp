// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/save_checks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "state/invariants.h"
#include "state/text.h"

namespace vaskorr {
namespace {

// The codes each field may hold; oneOf refuses any value missing from its list, and the occupant
// and fire lists also admit some plain numbers beside the named codes.
constexpr std::initializer_list<int> kFacings = {kNorth, kEast, kSouth, kWest, kFacingDead};
constexpr std::initializer_list<int> kWeaponStates = {kWeaponReady, kWeaponOverwatch, kWeaponJammed,
                                                      kWeaponExited};
constexpr std::initializer_list<int> kCargo = {0, kObjectDataUnit, kObjectArchive, kObjectToxins};
constexpr std::initializer_list<int> kFireCodes = {kFireNone,   kFireBurning1, kFireBurning2,
                                                   kFireMuzzle, kFireFresh1,   kFireFresh2,
                                                   10 /* a target ring */};
constexpr std::initializer_list<int> kOccupants = {kOccupantNone,
                                                   kOccupantMarine,
                                                   kOccupantSkarrid,
                                                   kOccupantBlip,
                                                   4,
                                                   5,
                                                   6,
                                                   kOccupantRemains,
                                                   10,
                                                   11,
                                                   12,
                                                   13};
constexpr int kBlipsPerTurnChoices = 4;
constexpr int kMostSkarridInABlip = 6;
constexpr int kBlipFrames = 3;
constexpr int kSkarridFrames = 2;

// Collects the first value out of place.
class Checker {
  public:
    // Both ends are inclusive; a marine's on-board flag of 2 would read "marine 0's on-board flag
    // is 2 (0..1 expected)".
    void range(long v, long lo, long hi, const std::string& what) {
        if (v < lo || v > hi)
            fail(concat(what, " is ", std::to_string(v), " (", std::to_string(lo), "..",
                        std::to_string(hi), " expected)"));
    }
    // The upper end, 32767, is the largest 16-bit signed value.
    void atLeastZero(long v, const std::string& what) { range(v, 0, 32767, what); }
    void oneOf(int v, std::initializer_list<int> allowed, const std::string& what) {
        if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
            fail(concat(what, " is ", std::to_string(v), ", which the game never uses"));
    }
    // A column or row, or -1 for none.
    void coordinate(int v, const std::string& what) { range(v, -1, kGridMax, what); }
    // Only the first failure is kept, so the report names the earliest check that went wrong in
    // the order saveValueProblem runs them; later checks still run but change nothing.
    void fail(std::string why) {
        if (problem.empty()) problem = std::move(why);
    }

    std::string problem;
};

// Builds the field's name for a message: named("marine", 3, "facing") gives "marine 3's facing".
std::string named(const char* table, std::size_t k, const char* field) {
    return concat(table, " ", std::to_string(k), "'s ", field);
}

// Checks every record of the table, whether or not it is on the board; a coordinate of -1 is
// accepted for a unit that stands nowhere.
void checkMarines(Checker& c, const Board& b) {
    for (std::size_t k = 0; k < b.marines.size(); ++k) {
        const MarineRecord& m = b.marines[k];
        c.range(m.onBoard, 0, 1, named("marine", k, "on-board flag"));
        c.oneOf(m.facing, kFacings, named("marine", k, "facing"));
        c.coordinate(m.x, named("marine", k, "column"));
        c.coordinate(m.y, named("marine", k, "row"));
        // Weapons are checked as a number between 0 and the three weapon flags OR'd together, not
        // flag by flag.
        c.range(m.weapons, 0, kWeaponKinter | kWeaponFlamer | kWeaponCannon,
                named("marine", k, "weapons"));
        c.range(m.closeCombat, kPowerFist, kPowerSword, named("marine", k, "close-combat weapon"));
        c.oneOf(m.weaponState, kWeaponStates, named("marine", k, "weapon state"));
        c.atLeastZero(m.ammo, named("marine", k, "ammunition"));
        c.atLeastZero(m.reloads, named("marine", k, "reloads"));
        c.atLeastZero(m.kills, named("marine", k, "kills"));
        c.range(m.target, 0, 1, named("marine", k, "target flag"));
        c.oneOf(m.cargo, kCargo, named("marine", k, "cargo"));
    }
}

// Skarrid and blip states are checked as ranges between their first and last codes, and frames as
// 0 up to the frame counts above.
void checkAliens(Checker& c, const Board& b) {
    for (std::size_t k = 0; k < b.skarrids.size(); ++k) {
        const SkarridRecord& r = b.skarrids[k];
        c.range(r.state, kSkarridFree, kSkarridCrushed, named("Skarrid", k, "state"));
        c.oneOf(r.facing, kFacings, named("Skarrid", k, "facing"));
        c.coordinate(r.x, named("Skarrid", k, "column"));
        c.coordinate(r.y, named("Skarrid", k, "row"));
        c.range(r.moved, 0, 1, named("Skarrid", k, "moved flag"));
        c.range(r.frame, 0, kSkarridFrames, named("Skarrid", k, "frame"));
    }
    for (std::size_t k = 0; k < b.blips.size(); ++k) {
        const BlipRecord& r = b.blips[k];
        c.range(r.state, kBlipFree, kBlipUsedUp, named("blip", k, "state"));
        c.coordinate(r.x, named("blip", k, "column"));
        c.coordinate(r.y, named("blip", k, "row"));
        c.range(r.count, 0, kMostSkarridInABlip, named("blip", k, "Skarrid count"));
        c.range(r.moved, 0, 1, named("blip", k, "moved flag"));
        c.range(r.frame, 0, kBlipFrames, named("blip", k, "frame"));
    }
}

void checkGrid(Checker& c, const Board& b) {
    // The bounds are checked against each other: each first column or row must lie in 0..its last,
    // and each last in its first..kGridMax.
    c.range(b.minX, 0, b.maxX, "the used area's first column");
    c.range(b.maxX, b.minX, kGridMax, "the used area's last column");
    c.range(b.minY, 0, b.maxY, "the used area's first row");
    c.range(b.maxY, b.minY, kGridMax, "the used area's last row");
    auto within = [](int v, std::initializer_list<int> allowed) {
        return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
    };
    // The row loop stops once a problem is recorded, so a badly broken grid is not scanned to its
    // end; the column loop finishes its row, with fail ignoring the rest.
    for (int y = 0; y <= kGridMax && c.problem.empty(); ++y)
        for (int x = 0; x <= kGridMax; ++x) {
            const int occupant = b.map.at(x, y, kLayerOccupant), fire = b.map.at(x, y, kLayerFire);
            const int door = b.map.at(x, y, kLayerDoor);
            // A cell with all three values valid skips building its name; only a bad cell reaches
            // the checks below, which test occupant, door and fire in that order.
            if (within(occupant, kOccupants) && within(fire, kFireCodes) && door >= kDoorNone &&
                door <= kDoorMoving)
                continue;
            std::string cell = concat("the cell ", cellText(x, y));
            c.oneOf(occupant, kOccupants, concat(cell, "'s occupant"));
            c.range(door, kDoorNone, kDoorMoving, concat(cell, "'s door"));
            c.oneOf(fire, kFireCodes, concat(cell, "'s fire"));
        }
    c.coordinate(b.objectX, "the mission object's column");
    c.coordinate(b.objectY, "the mission object's row");
    // The object's state is 0, 1 or 2, and its coordinates, like the target's, may be -1 for none.
    c.range(b.objectState, 0, 2, "the mission object's state");
    c.coordinate(b.targetX, "the Skarrid target's column");
    c.coordinate(b.targetY, "the Skarrid target's row");
}

void checkTurn(Checker& c, const GameState& s) {
    const TurnState& t = s.turn;
    c.range(t.marinePhase, 0, 1, "the phase");
    // The selected marine must index the marine table, 0..kMarineCount - 1; -1 is refused here.
    c.range(t.selectedMarine, 0, kMarineCount - 1, "the selected marine");
    c.atLeastZero(t.commandPoints, "the command points");
    c.atLeastZero(t.turnCount, "the turn count");
    c.range(t.moveAndFire, 0, 1, "the move-and-fire flag");
    c.range(t.targeting, kNotTargeting, kLayingFlameChain, "the targeting mode");
    // Saving waits for the pick to be made: no saved game can be in the middle of one.
    if (!t.targetPicked) c.fail("it was saved while a target pick was awaited");
    c.coordinate(t.lastTargetX, "the last shot's column");
    c.coordinate(t.lastTargetY, "the last shot's row");
    const SkarridPhaseTally& y = t.tally;
    // Each summary count must lie in 0..2^20 (1 048 576).
    for (int v :
         {y.blipsArrived, y.blipsRevealed, y.skarridRevealed, y.skarridKilled, y.marinesKilled})
        c.range(v, 0, 1 << 20, "a count of the Skarrid phase's summary");
}

void checkMissionAndRecords(Checker& c, const GameState& s) {
    const MissionSetup& m = s.mission;
    c.range(m.oneBlipPerEntry, 0, 1, "the one-blip-per-entry flag");
    c.range(m.flamersAreTargets, 0, 1, "the flamers-are-targets flag");
    // A target object of 0 means none and passes; any other value must be one of
    // kObjectFirst..kObjectLast.
    if (m.targetObject != 0)
        c.range(m.targetObject, kObjectFirst, kObjectLast, "the target object");
    c.range(s.options.blipsPerTurnModifier, 1, kBlipsPerTurnChoices, "the blips-per-turn choice");
    const UndoRecord& u = s.undo;
    // A facing of -1 marks a cleared undo record, as clearUndoRecord leaves it, so it is exempt
    // from the list of facings; the coordinates accept -1 the same way.
    if (u.facing != -1) c.oneOf(u.facing, kFacings, "the undo record's facing");
    c.coordinate(u.x, "the undo record's column");
    c.coordinate(u.y, "the undo record's row");
    c.atLeastZero(u.actionPoints, "the undo record's action points");
    c.atLeastZero(u.commandPoints, "the undo record's command points");
    c.oneOf(u.weaponState, kWeaponStates, "the undo record's weapon state");
    c.oneOf(u.cargo, kCargo, "the undo record's cargo");
    const Statistics& st = s.stats;
    // Shots, hits, losses and the marine count may be any value from 0 to 32767.
    for (i16 v : {st.shots, st.hits, st.losses, st.marineCount}) c.atLeastZero(v, "a statistic");
}

void checkPanelAndDice(Checker& c, const SaveImage& image) {
    const Rgb& rgb = image.panel.weaponStatusColor;
    for (int v : {rgb.r, rgb.g, rgb.b}) c.range(v, 0, 255, "a colour of the weapon status");
    // A draw count above kSaveMaxDraws is refused, since restore would discard that many engine
    // outputs before the next draw.
    if (image.dice.draws > kSaveMaxDraws)
        c.fail(concat("the dice claim ", std::to_string(image.dice.draws), " draws"));
    for (double v : image.dice.forced)
        if (!(v >= 0.0 && v < 1.0)) c.fail("a queued die value lies outside [0, 1)");
}

}  // namespace

// Runs the checks in a fixed order, grid first, and returns the first problem found as a sentence,
// or an empty string when every value is one the game can hold.
std::string saveValueProblem(const SaveImage& image) {
    Checker c;
    const GameState& s = image.state;
    checkGrid(c, s.board);
    checkMarines(c, s.board);
    checkAliens(c, s.board);
    checkTurn(c, s);
    checkMissionAndRecords(c, s);
    checkPanelAndDice(c, image);
    // Last, as it assumes the tables' codes are sound: every unit on the board stands on the one
    // cell that names it, and every cell names a record of the right table that is there.
    if (c.problem.empty())
        if (std::vector<std::string> problems = stateProblems(s); !problems.empty())
            c.fail(problems.front());
    return c.problem;
}

}  // namespace vaskorr
