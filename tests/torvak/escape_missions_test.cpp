// SPDX-License-Identifier: GPL-3.0-or-later
// TORVAK 2, 3 and 6 on their real maps: marines really step out through an exit, the turn really
// ends, and the escape checks decide between victory, draw, defeat and play going on.
#include <gtest/gtest.h>

#include "mission_stage.h"

namespace vaskorr {
namespace {

using namespace test;

// The marker layer's value at (x, y), from a printed layer.
int markerAt(const Json& dumpOfLayer6, int x, int y) {
    return dumpOfLayer6["rows"][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

struct EscapeMission {
    int mission;          // of TORVAK
    Spot exitFront;       // the floor cell in front of an exit
    int facing;           // from there towards the exit
    const char* opening;  // what comes after "Begin Mission" to open the way out
};

// TORVAK 2's only exit appears with the 25th kill, at the end of the phase.
const EscapeMission kTorvak2 = {2, {17, 2}, kNorth, "set KillCount 25\nclick TurnButton\n"};
const EscapeMission kTorvak3 = {3, {17, 27}, kSouth, ""};
const EscapeMission kTorvak6 = {6, {21, 3}, kNorth, ""};

enum class Finish {
    StepOutThenEndTurn,  // one more marine leaves, the player ends the turn
    LastOneStepsOut,     // everybody else dead, the last marine on the board leaves
    AllKilled,           // nobody leaves; the last marine on the board dies
};

struct EscapeCase {
    const char* what;
    const EscapeMission* mission;
    int gone;  // marines already out before the decisive step
    Finish finish;
    int result;
};

const EscapeCase kEscapeCases[] = {
    {"TORVAK 2, the fourth out", &kTorvak2, 3, Finish::StepOutThenEndTurn, kResultCompleted},
    {"TORVAK 2, the third out", &kTorvak2, 2, Finish::StepOutThenEndTurn, kStillPlaying},
    {"TORVAK 2, two out, the last leaves", &kTorvak2, 1, Finish::LastOneStepsOut, kResultDraw},
    {"TORVAK 2, four out, the last leaves", &kTorvak2, 3, Finish::LastOneStepsOut,
     kResultCompleted},
    {"TORVAK 2, two out, the rest killed", &kTorvak2, 2, Finish::AllKilled, kResultDraw},
    {"TORVAK 2, none out, all killed", &kTorvak2, 0, Finish::AllKilled, kResultFailed},
    {"TORVAK 3, the third out", &kTorvak3, 2, Finish::StepOutThenEndTurn, kResultCompleted},
    {"TORVAK 3, the second out", &kTorvak3, 1, Finish::StepOutThenEndTurn, kStillPlaying},
    {"TORVAK 3, two out, the last leaves", &kTorvak3, 1, Finish::LastOneStepsOut, kResultDraw},
    {"TORVAK 3, three out, the last leaves", &kTorvak3, 2, Finish::LastOneStepsOut,
     kResultCompleted},
    {"TORVAK 3, one out, the rest killed", &kTorvak3, 1, Finish::AllKilled, kResultDraw},
    {"TORVAK 3, none out, all killed", &kTorvak3, 0, Finish::AllKilled, kResultFailed},
    {"TORVAK 6, the second out", &kTorvak6, 1, Finish::StepOutThenEndTurn, kResultCompleted},
    {"TORVAK 6, the first out", &kTorvak6, 0, Finish::StepOutThenEndTurn, kStillPlaying},
    {"TORVAK 6, two out, the last leaves", &kTorvak6, 1, Finish::LastOneStepsOut, kResultCompleted},
    {"TORVAK 6, one out, the rest killed", &kTorvak6, 1, Finish::AllKilled, kResultFailed},
};

TEST(EscapeMissions, EscapesAndLossesDecideTheEnd) {
    for (const EscapeCase& c : kEscapeCases) {
        SCOPED_TRACE(c.what);
        const EscapeMission& m = *c.mission;
        MissionStage stage(2, m.mission);
        stage.then(m.opening).then(setVar("WinCount", c.gone));
        switch (c.finish) {
            case Finish::StepOutThenEndTurn:
                stage.stepOut(0, m.exitFront, m.facing).then("dump\n").endTurn();
                break;
            case Finish::LastOneStepsOut:
                stage.killAll(0).stepOut(0, m.exitFront, m.facing);
                break;
            case Finish::AllKilled:
                stage.killAll();
                break;
        }
        const ScriptRun run = stage.play();
        const Json& end = run.lastDump();
        expectOutcome(end, c.result, c.what);
        const bool stepped = c.finish != Finish::AllKilled;
        EXPECT_EQ(end["vars"]["WinCount"], c.gone + (stepped ? 1 : 0));
        if (c.finish == Finish::StepOutThenEndTurn) {
            // The step really took the marine off the board, marked as just gone...
            const Json out = dumpsOf(run).front();
            EXPECT_EQ(out["marines"][0]["onBoard"], 0);
            EXPECT_EQ(out["marines"][0]["weaponState"], kWeaponExited);
            // ...and the check counts him once: the mark is gone when play goes on.
            if (c.result == kStillPlaying) {
                EXPECT_EQ(end["marines"][0]["weaponState"], 0);
            }
        }
    }
}

// A marine facing (17, 1) from (17, 2) with the given kills: whether the way out is there after
// the end of the marine phase, and whether he can take it.
TEST(Torvak2, TheExitOpensWithTheTwentyFifthKill) {
    struct Case {
        int kills;
        int marker;
        bool out;
    };
    for (const Case c : {Case{24, 0, false}, Case{25, kMarkerExit, true}}) {
        SCOPED_TRACE(c.kills);
        MissionStage stage(2, 2);
        stage.then(setVar("KillCount", c.kills)).endTurn().then("layer 6\n");
        stage.moveMarine(0, {17, 2}, kNorth).then("arrow 0\n");
        const ScriptRun run = stage.play();
        EXPECT_EQ(markerAt(printed(run, "rows").front(), 17, 1), c.marker);
        const Json& end = run.lastDump();
        EXPECT_EQ(end["marines"][0]["onBoard"], c.out ? 0 : 1);
        EXPECT_EQ(end["marines"][0]["y"], c.out ? 1 : 2);
        EXPECT_EQ(end["vars"]["WinCount"], c.out ? 1 : 0);
    }
}

// A kill that comes during the Skarrid phase opens the exit at its end.
TEST(Torvak2, TheSkarridPhaseCheckOpensTheExitToo) {
    for (int kills : {24, 25}) {
        SCOPED_TRACE(kills);
        MissionStage stage(2, 2);
        stage.then(setVar("KillCount", kills) + "call TORVAK_2_EndofSkarridPhase\nlayer 6\n");
        const ScriptRun run = stage.play();
        EXPECT_EQ(markerAt(printed(run, "rows").front(), 17, 1), kills > 24 ? kMarkerExit : 0);
    }
}

// Turns start at 0; the Skarrid phase that makes TurnCount 12 is the last.
TEST(Torvak6, TwoMustBeOutWhenTheTwelfthSkarridPhaseEnds) {
    struct Case {
        const char* what;
        int turnCount;  // before the last End Turn
        int out;        // marines who step out in that turn
        int result;
        int turnsAfter;
    };
    const Case cases[] = {
        {"the eleventh phase, nobody out", 10, 0, kStillPlaying, 11},
        {"the twelfth phase, nobody out", 11, 0, kResultFailed, 12},
        {"the twelfth phase, one out", 11, 1, kResultFailed, 12},
        {"two out in the last turn", 11, 2, kResultCompleted, 11},
    };
    const Spot exits[] = {{21, 3}, {18, 28}};
    const int facings[] = {kNorth, kSouth};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage(2, 6);
        stage.then(setVar("TurnCount", c.turnCount));
        for (int k = 0; k < c.out; ++k) stage.stepOut(k, exits[k], facings[k]);
        const Json end = stage.endTurn().after();
        expectOutcome(end, c.result, c.what);
        EXPECT_EQ(end["vars"]["TurnCount"], c.turnsAfter);
        EXPECT_EQ(end["vars"]["WinCount"], c.out);
    }
}

// The second wave: in the fourth Skarrid phase and later, one more arrival through (29, 12) or
// (29, 18), which are entry points only for it. The queued draws pick the blip record and the
// entry number: with the two usual entries open, 0.3 names (13, 1); had the second-wave cells
// been left open, it would name (29, 12).
bool nearSecondWaveEntries(const Json& blip) {
    return blip["x"].get<int>() >= 22;  // (13, 1) and (9, 30) send nothing this far east in a phase
}

TEST(Torvak6, TheSecondWaveComesOnlyFromTheFourthSkarridPhaseAndOnlyItself) {
    struct Case {
        const char* what;
        int turnCount;
        const char* draws;        // record and entry, per arrival of this turn
        std::vector<bool> waves;  // per blip record 0, 1, ...: true when from the second wave
    };
    const Case cases[] = {
        {"the third phase", 2, "rand 0.0 0.3\n", {false}},
        {"the fourth phase", 3, "rand 0.0 0.3 0.04 0.0\n", {false, true}},
        {"the fifth phase", 4, "rand 0.0 0.3 0.04 0.99\n", {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionStage stage(2, 6);
        stage.then("set BlipsPerTurn 1\n" + setVar("TurnCount", c.turnCount));
        stage.then(c.draws).endTurn().then("layer 6\n");
        const ScriptRun run = stage.play();
        const Json& end = run.lastDump();
        ASSERT_EQ(blipRecordsInUse(end), static_cast<int>(c.waves.size()));
        for (std::size_t k = 0; k < c.waves.size(); ++k)
            EXPECT_EQ(nearSecondWaveEntries(end["blips"][k]), c.waves[k]) << "blip " << k;
        // The usual entries are open again; the second wave's stay open until the marines' turn
        // ends.
        const Json markers = printed(run, "rows").back();
        const int secondWave = c.turnCount >= 3 ? kMarkerEntry : 0;
        EXPECT_EQ(markerAt(markers, 13, 1), kMarkerEntry);
        EXPECT_EQ(markerAt(markers, 9, 30), kMarkerEntry);
        EXPECT_EQ(markerAt(markers, 29, 12), secondWave);
        EXPECT_EQ(markerAt(markers, 29, 18), secondWave);
    }
}

// Two turns of the second wave: the first arrival of the later turn still finds (29, 12) and
// (29, 18) shut, because the end of the marine phase closed them again.
TEST(Torvak6, TheFirstArrivalOfATurnNeverUsesTheSecondWaveEntries) {
    MissionStage stage(2, 6);
    stage.then("set BlipsPerTurn 1\n" + setVar("TurnCount", 3));
    stage.then("rand 0.0 0.3 0.04 0.0\n").endTurn();
    stage.then("rand 0.08 0.3 0.12 0.99\n").endTurn();
    const Json end = stage.after();
    ASSERT_EQ(blipRecordsInUse(end), 4);
    const bool expected[] = {false, true, false, true};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(nearSecondWaveEntries(end["blips"][k]), expected[k]) << "blip " << k;
}

// Two blips a turn until TurnCount reaches 8; none from then on.
TEST(Torvak3, ReinforcementsStopFromTheNinthTurn) {
    for (int turnCount : {7, 8}) {
        SCOPED_TRACE(turnCount);
        MissionStage stage(2, 3, {.holdReinforcements = false});
        stage.then(setVar("TurnCount", turnCount) + "dump\n").endTurn();
        const ScriptRun run = stage.play();
        const int arrived =
            blipRecordsInUse(run.lastDump()) - blipRecordsInUse(dumpsOf(run).front());
        EXPECT_EQ(arrived, turnCount < 8 ? 2 : 0);
    }
}

}  // namespace
}  // namespace vaskorr
