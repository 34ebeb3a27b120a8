// SPDX-License-Identifier: GPL-3.0-or-later
// The game's events as the driver's dump lists them: each consequence told once, in order, with
// its dice, the score needed and the outcome; stamped with the turn and phase; refused orders with
// their reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/events.h"
#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Every event of a run, in order, gathered from all its dumps.
std::vector<Json> eventsOf(const ScriptRun& run) {
    // Joins the events arrays of every dump the run printed, in print order, so a script with
    // several dumps yields all of their events.
    std::vector<Json> all;
    for (const Json& dump : printed(run, "vars"))
        for (const Json& e : dump["events"]) all.push_back(e);
    return all;
}

std::vector<Json> eventsOf(const std::string& script) {
    // A dump is appended so the events get printed; a nonzero status is reported as a failure, but
    // the events are still returned for the checks that follow.
    const ScriptRun run = runScript(script + "dump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    return eventsOf(run);
}

std::vector<std::string> kindsOf(const std::vector<Json>& events) {
    std::vector<std::string> kinds;
    // Reduces the events to their kinds, so a test can compare the whole ordered sequence in one
    // assertion.
    for (const Json& e : events) kinds.push_back(e["kind"]);
    return kinds;
}

// The first event of `kind`, of phase `phase` when one is given.
const Json* firstOfKind(const std::vector<Json>& events, const std::string& kind,
                        const std::string& phase = "") {
    // Returns a pointer into events, which stays valid only while that vector lives; an empty
    // phase matches any phase, and nullptr means no match.
    for (const Json& e : events)
        if (e["kind"] == kind && (phase.empty() || e["phase"] == phase)) return &e;
    return nullptr;
}

TEST(Events, AShotTellsItsDiceTheScoreNeededAndItsKill) {
    TempDir dir;
    // One shooter room with a Skarrid at (10, 10) in marine 0's phase, reused by both scenes
    // below.
    const std::string room = shooterRoom(dir) + skarridAt(0, 10, 10) + marinePhase(0);
    // The queued dice 6, 2, 1 against a needed score of 6 give a hit, so the shot event is
    // followed by a kill event.
    const auto hit = eventsOf(room + dice({6, 2, 1}) + "click kinter\n");
    ASSERT_EQ(kindsOf(hit), (std::vector<std::string>{"shot", "kill"}));
    const Json& shot = hit[0];
    EXPECT_EQ(shot["phase"], "marine");
    EXPECT_EQ(shot["turn"], 1);
    EXPECT_EQ(shot["marine"], 0);
    EXPECT_EQ(shot["cell"], Json::array({10, 10}));
    EXPECT_EQ(shot["dice"], Json::array({6, 2, 1}));
    EXPECT_EQ(shot["needed"], 6);
    EXPECT_EQ(shot["outcome"], "hit");
    EXPECT_EQ(hit[1]["skarrid"], 0);
    EXPECT_EQ(hit[1]["marine"], 0);
    EXPECT_EQ(hit[1]["count"], 1);  // the kills so far

    // With the sustained-fire bonus a 5 does: the event says so, and a miss is told too.
    const auto miss = eventsOf(room + setVar("SusFireBonus", 1) + "set tx 10\nset ty 10\n" +
                               dice({4, 3, 1}) + "call ShootAtSkarrid 0\n");
    // Only a shot is told: none of 4, 3, 1 reaches the lowered score of 5, so no kill follows; the
    // routine is called directly, with the target already set in tx and ty.
    ASSERT_EQ(kindsOf(miss), (std::vector<std::string>{"shot"}));
    EXPECT_EQ(miss[0]["needed"], 5);
    EXPECT_EQ(miss[0]["outcome"], "miss");
}

TEST(Events, TheCannonCountsItsHitsAndAJamIsTold) {
    TempDir dir;
    // A cannon loaded with 10 ammo rolls four dice here; needed 5 against 2, 3, 5, 6 is a hit, and
    // the same shot must also produce a jam event for marine 0.
    const auto events = eventsOf(shooterRoom(dir, kWeaponCannon) + field("marine", 0, "ammo", 10) +
                                 skarridAt(0, 10, 10) + marinePhase(0) + dice({2, 3, 5, 6}) +
                                 "click kinter\n");
    // Events are looked up by kind, so the check does not depend on how many other events come
    // with the shot or in what order.
    const Json* shot = firstOfKind(events, "shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ((*shot)["dice"], Json::array({2, 3, 5, 6}));
    EXPECT_EQ((*shot)["needed"], 5);
    EXPECT_EQ((*shot)["outcome"], "hit");
    const Json* jam = firstOfKind(events, "jam");
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ((*jam)["marine"], 0);
}

TEST(Events, CloseCombatTellsBothSidesDiceAndTheParry) {
    TempDir dir;
    // Sword 5 (4 + 1) against 6 3 2: the parry re-rolls the 6 into a 1, and the marine wins.
    const auto events = eventsOf(shooterRoom(dir) + field("marine", 0, "closeCombat", kPowerSword) +
                                 skarridAt(0, 10, 14) + marinePhase(0) + dice({4, 6, 3, 2, 1}) +
                                 "click Assault\n");
    // Exactly an attack and a kill are told: the parry's re-roll shows up inside the attack
    // event's dice and text, not as an event of its own.
    ASSERT_EQ(kindsOf(events), (std::vector<std::string>{"attack", "kill"}));
    const Json& attack = events[0];
    EXPECT_EQ(attack["dice"], Json::array({5, 1, 3, 2}));  // the marine's score, then the Skarrid's
    EXPECT_EQ(attack["outcome"], "win");
    // The parry is checked only through the attack's text, which must contain the word "parried".
    EXPECT_NE(attack["text"].get<std::string>().find("parried"), std::string::npos);
}

TEST(Events, DoorsAndFlamesAreTold) {
    TempDir dir;
    // Pressing the door button with a closed door at (10, 14) must yield one door event, told as
    // opened, at that cell.
    const auto door = eventsOf(shooterRoom(dir) + doorAt(10, 14, kDoorClosed) + marinePhase(0) +
                               "click Doorbutton\n");
    ASSERT_EQ(kindsOf(door), (std::vector<std::string>{"door"}));
    EXPECT_EQ(door[0]["outcome"], "opened");
    EXPECT_EQ(door[0]["cell"], Json::array({10, 14}));

    // With a flamer and 12 ammo, the marine fires, clicks two cells and fires again; the first
    // flame event must carry a count of 2.
    const auto flames = eventsOf(shooterRoom(dir, kWeaponFlamer) + field("marine", 0, "ammo", 12) +
                                 marinePhase(0) + "click kinter\nmapclick 10 13\nmapclick 10 12\n" +
                                 "click kinter\n");
    const Json* flame = firstOfKind(flames, "flame");
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ((*flame)["count"], 2);
}

TEST(Events, RefusedOrdersSayWhy) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string script;
        const char* reason;  // the start of the text
    };
    // Each script ends in one refused order and nothing else, so the event list must be exactly
    // one refused event.
    const Case cases[] = {
        {"fire with nothing in sight", shooterRoom(dir) + marinePhase(0) + "click kinter\n",
         "No target in sight"},
        {"a backward step beyond the points",
         shooterRoom(dir) + marinePhase(0) + points(1, 0) + "arrow 2\n", "Not enough points"},
        {"a step into a wall", shooterRoom(dir) + wallAt(10, 14) + marinePhase(0) + "arrow 0\n",
         "The way is blocked"},
    };
    for (const Case& c : cases) {
        const auto events = eventsOf(c.script);
        ASSERT_EQ(kindsOf(events), (std::vector<std::string>{"refused"})) << c.what;
        // rfind(reason, 0) returns 0 only when the text starts with the reason, so any detail
        // after it is allowed.
        EXPECT_EQ(events[0]["text"].get<std::string>().rfind(c.reason, 0), 0u)
            << c.what << ": " << events[0]["text"];
    }
}

TEST(Events, APlacementOffTheStartSquaresIsRefusedWithItsReason) {
    const MapImage map = missionBoard(1, 1, lattice(8, 2), lattice(6, 10));
    // A cell is set and then clicked while the mission is still being set up; the refusal must be
    // stamped with the setup phase and begin with "Not a start square".
    const ScriptRun run = openMission(map, "", "set cell 3 3 0 0\nmapclick 3 3\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto events = eventsOf(run);
    const Json* refused = firstOfKind(events, "refused");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ((*refused)["phase"], "setup");
    EXPECT_EQ((*refused)["text"].get<std::string>().rfind("Not a start square", 0), 0u);
}

TEST(Events, TheSkarridPhaseIsToldAndClosedByOneSummary) {
    const ScriptRun run = runScript(std::string("load ") + VASKORR_BUILT_MAPS +
                                    "/11.map\nclick TurnButton\ndump\nclick TurnButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto events = eventsOf(run);
    // Only events stamped with the skarrid phase are counted across both dumps: there must be at
    // least one arrival and exactly one summary, and the summary must be the very last event of
    // the run.
    int summaries = 0;
    bool arrivals = false;
    for (const Json& e : events) {
        if (e["phase"] != "skarrid") continue;
        arrivals = arrivals || e["kind"] == "blip-arrived";
        if (e["kind"] == "summary") ++summaries;
    }
    EXPECT_TRUE(arrivals);
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(events.back()["kind"], "summary");
}

TEST(Events, AnOrderThatMovesTheObjectiveOnTellsItsProgress) {
    TempDir dir;
    // KillCount is preset to 11, so the killing shot moves it to 12, and the objective event must
    // report that count after the shot and the kill.
    const auto events =
        eventsOf(shooterRoom(dir) + "set Campaign 1\nset Mission 2\nset KillCount 11\n" +
                 skarridAt(0, 10, 10) + marinePhase(0) + dice({6, 1, 1}) + "click kinter\n");
    ASSERT_EQ(kindsOf(events), (std::vector<std::string>{"shot", "kill", "objective"}));
    EXPECT_EQ(events[2]["text"], "Objective: Kills 12/30");
    // A miss moves nothing on: no objective line.
    const auto miss =
        eventsOf(shooterRoom(dir) + "set Campaign 1\nset Mission 2\n" + skarridAt(0, 10, 10) +
                 marinePhase(0) + dice({2, 1, 1}) + "click kinter\n");
    EXPECT_EQ(kindsOf(miss), (std::vector<std::string>{"shot"}));
}

// Every kind the driver's contract names, each from a small scene, with the phase it belongs to.
TEST(Events, EveryKindIsToldFromItsScene) {
    TempDir dir;
    const std::string room = shooterRoom(dir);
    struct Case {
        const char* kind;
        std::string script;
        const char* phase;
    };
    // The cases with an empty script are played on the whole-turn script below rather than on a
    // room scene.
    const Case cases[] = {
        {"shot", room + skarridAt(0, 10, 10) + marinePhase(0) + dice({1, 1, 1}) + "click kinter\n",
         "marine"},
        {"overkill",
         room + skarridAt(0, 10, 10) + skarridAt(1, 11, 10) + marinePhase(0) +
             "set tx 10\nset ty 10\nset old_x 10\nset old_y 10\n" + dice({6, 6, 1}) +
             "call ShootAtSkarrid 0\n",
         "marine"},
        {"kill", room + skarridAt(0, 10, 10) + marinePhase(0) + dice({6, 1, 1}) + "click kinter\n",
         "marine"},
        {"death",
         room + field("marine", 0, "closeCombat", kPowerFist) + skarridAt(0, 10, 14, kSouth) + marinePhase(0) + dice({4, 4, 2, 1}) +
             "click Assault\n",
         "marine"},
        {"attack",
         room + skarridAt(0, 10, 14, kSouth) + marinePhase(0) + dice({6, 5, 5, 5}) +
             "click Assault\n",
         "marine"},
        {"jam",
         room + field("marine", 0, "weaponState", kWeaponOverwatch) + skarridAt(0, 10, 10) +
             "set MarinePhase 0\n" + dice({1, 1, 6}) + "call OverwatchCheck 0\n",
         "skarrid"},
        {"overwatch",
         room + field("marine", 0, "weaponState", kWeaponOverwatch) + skarridAt(0, 10, 10) +
             "set MarinePhase 0\n" + dice({6, 1, 1}) + "call OverwatchCheck 0\n",
         "skarrid"},
        {"door", room + doorAt(10, 14, kDoorClosed) + marinePhase(0) + "click Doorbutton\n",
         "marine"},
        {"blip-arrived", "", "skarrid"},
        {"blip-revealed",
         room + alienAt("blip", 0, 10, 8) + marinePhase(0) + "call CheckBlips\n", "marine"},
        {"flame",
         shooterRoom(dir, kWeaponFlamer) + field("marine", 0, "ammo", 12) + marinePhase(0) +
             "click kinter\nmapclick 10 13\nclick kinter\n",
         "marine"},
        {"fire-out", room + fireAt(10, 12, kFireBurning1) + marinePhase(0) + "call DecayFire\n",
         "marine"},
        {"points", room + marinePhase(0) + points(0, 3) + "arrow 0\n", "marine"},
        {"objective",
         room + "set Campaign 1\nset Mission 2\n" + skarridAt(0, 10, 10) + marinePhase(0) +
             dice({6, 1, 1}) + "click kinter\n",
         "marine"},
        {"summary", "", "skarrid"},
        {"mission-end", "set Campaign 1\nset Mission 1\ncall ShowReport 0\n", "setup"},
        {"refused", room + marinePhase(0) + "click kinter\n", "marine"},
    };
    // The arrivals and the summary come from a whole turn on a real map (KESH 1's first blips
    // arrive as the mission begins, in the setup; the next ones in the Skarrid phase).
    const std::string turn =
        std::string("load ") + VASKORR_BUILT_MAPS + "/11.map\nclick TurnButton\nclick TurnButton\n";
    for (const Case& c : cases) {
        // An empty script stands for the whole turn on the shipped map, which is what the
        // blip-arrived and summary cases need.
        const auto events = eventsOf(c.script.empty() ? turn : c.script);
        // Only the first event of the kind in the expected phase is checked, so events of the same
        // kind in other phases do not matter.
        const Json* e = firstOfKind(events, c.kind, c.phase);
        // On a miss, the whole event list is printed as JSON to show what was told instead.
        ASSERT_NE(e, nullptr) << c.kind << " in " << Json(events).dump();
        EXPECT_FALSE((*e)["text"].get<std::string>().empty()) << c.kind;
        // Besides existing, each kind must carry a non-empty text and a turn of at least 1.
        EXPECT_GE((*e)["turn"].get<int>(), 1) << c.kind;
    }
}

TEST(Events, TheSummaryLineSaysWhatThePhaseBrought) {
    struct Case {
        SkarridPhaseTally tally;
        const char* text;
    };
    // Read from the texts, a tally's five numbers are blips arrived, blips revealed, Skarrid
    // revealed, Skarrid killed and marines killed; zero counts are left out, a count of one is
    // written as a word, and an all-zero tally has a line of its own.
    const Case cases[] = {
        {{3, 2, 5, 0, 1}, "3 blips arrived, 2 revealed as 5 Skarrid, one marine killed"},
        {{1, 0, 0, 0, 0}, "One blip arrived"},
        {{0, 1, 3, 2, 2}, "One blip revealed as 3 Skarrid, 2 Skarrid killed, 2 marines killed"},
        {{0, 0, 0, 0, 0}, "The Skarrid phase passed without contact"},
    };
    for (const Case& c : cases) EXPECT_EQ(summaryText(c.tally), c.text);
}

TEST(Events, TheEndOfTheMissionIsTold) {
    // With the argument 2, ShowReport must tell a single mission-end event whose outcome is won
    // and whose text is "Mission Completed".
    const auto events = eventsOf("set Campaign 1\nset Mission 1\ncall ShowReport 2\n");
    ASSERT_EQ(kindsOf(events), (std::vector<std::string>{"mission-end"}));
    EXPECT_EQ(events[0]["outcome"], "won");
    EXPECT_EQ(events[0]["text"], "Mission Completed");
}

}  // namespace
}  // namespace vaskorr
