// SPDX-License-Identifier: GPL-3.0-or-later
// A mission played on its real map through the driver's script: the map opened and placement
// ended, the board arranged for the moment that decides it with driver lines, that moment played
// through the window's own handlers, and the after-action report read from the last dump.
// The programs that use it play the real maps of the build's program folder (VASKORR_BIN_DIR).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scenario.h"
#include "state/text.h"

namespace vaskorr::test {

// Where the build puts the real map of `mission` of `campaign` (1 KESH, 2 TORVAK, 3 VALDREN).
inline std::string missionMap(int campaign, int mission) {
    return std::string(VASKORR_BIN_DIR) + "/maps/" + std::to_string(campaign) +
           std::to_string(mission) + ".map";
}

inline const std::string kEndTurn = "click TurnButton\n";

// How a mission is opened.
struct Opening {
    // Every reinforcement held back, so that the dice queued later are the ones the scene rolls.
    bool holdReinforcements = true;
    // False for a mission whose squad lands without placement.
    bool endPlacement = true;
    // The blips already on the board sent back as well, so that no Skarrid phase rolls for them.
    bool clearBlips = false;
};

// A mission under way: the lines that lead to it, and the state they lead to, read when asked for.
class MissionStage {
  public:
    MissionStage(int campaign, int mission, Opening opening = {})
        : map_(missionMap(campaign, mission)) {
        EXPECT_TRUE(std::filesystem::exists(map_)) << map_;
        script_ = "load " + map_ + "\n";
        if (opening.holdReinforcements) script_ += "set BlipsPerTurn 0\nset BlipsPerTurn2 0\n";
        if (opening.endPlacement) script_ += kEndTurn;
        if (opening.clearBlips) clearBlips();
    }

    // The state the lines so far lead to.
    const Json& state() const {
        if (stale_) {
            const ScriptRun run = play();
            state_ = run.status == 0 ? run.lastDump() : Json::object();
            stale_ = false;
        }
        return state_;
    }
    const Json& marine(int k) const { return state()["marines"][static_cast<std::size_t>(k)]; }

    // Adds lines to the script.
    MissionStage& then(const std::string& lines) {
        script_ += lines;
        stale_ = true;
        return *this;
    }
    MissionStage& endTurn() { return then(kEndTurn); }
    MissionStage& select(int k) { return then(selection(k)); }

    // Marine `k` taken from its cell to `to`, facing `facing`, and selected.
    MissionStage& moveMarine(int k, Spot to, int facing) {
        return then(leaveCell(k) + field("marine", k, "x", to.x) + field("marine", k, "y", to.y) +
                    field("marine", k, "facing", facing) +
                    setCell(to.x, to.y, kLayerOccupant, kOccupantMarine) +
                    setCell(to.x, to.y, kLayerIndex, k) + selection(k));
    }

    // Marine `k` stood in front of an exit, facing it, steps out through the arrow.
    MissionStage& stepOut(int k, Spot front, int facing) {
        moveMarine(k, front, facing);
        return then(concat("arrow ", std::to_string(facing), "\n"));
    }

    // Marine `k` gone from the board, as if it had fallen earlier.
    MissionStage& removeMarine(int k) { return then(removal(k)); }

    // Every marine but `survivor` gone from the board; `survivor` selected. With no survivor (-1)
    // the whole squad is gone.
    MissionStage& leaveOnly(int survivor) {
        std::string lines;
        for (int k : marinesOnBoard())
            if (k != survivor) lines += removal(k);
        return then(lines + (survivor >= 0 ? selection(survivor) : ""));
    }

    // Every marine on the board killed by the game itself, in slot order, but `spared`.
    MissionStage& killAll(int spared = -1) {
        std::string lines;
        for (int k : marinesOnBoard())
            if (k != spared) lines += concat("call KillMarine ", std::to_string(k), "\n");
        return then(lines);
    }

    // Every blip on the board sent back to the free records.
    MissionStage& clearBlips() {
        std::string lines;
        for (std::size_t k = 0; k < state()["blips"].size(); ++k) {
            const Json& b = state()["blips"][k];
            if (b["state"] != kBlipOnBoard) continue;
            lines += setCell(b["x"], b["y"], kLayerOccupant, kOccupantNone) +
                     setCell(b["x"], b["y"], kLayerIndex, 0) +
                     field("blip", static_cast<int>(k), "state", kBlipFree);
        }
        return then(lines);
    }

    // Skarrid record 0 on the cell in front of marine `k`, face to face with it; `k` selected.
    MissionStage& foeInFrontOf(int k) {
        const int facing = marine(k)["facing"];
        const int x = marine(k)["x"].get<int>() + facingDx(facing);
        const int y = marine(k)["y"].get<int>() + facingDy(facing);
        return then(skarridAt(0, x, y, (facing + 2) % 4) + selection(k));
    }

    // Runs the script, then `lines`, with a dump at the end.
    ScriptRun play(const std::string& lines = "", std::uint64_t seed = 1) const {
        ScriptRun run = runScript(script_ + lines + "dump\n", seed);
        EXPECT_EQ(run.status, 0) << map_ << ": " << run.errors;
        return run;
    }

    // The state after `lines`.
    Json after(const std::string& lines = "") const { return play(lines).lastDump(); }

  private:
    static std::string selection(int k) {
        return concat("set mIdx ", std::to_string(k), "\ncall SetButtons\n");
    }

    std::string leaveCell(int k) const {
        const int x = marine(k)["x"], y = marine(k)["y"];
        return setCell(x, y, kLayerOccupant, kOccupantNone) + setCell(x, y, kLayerIndex, 0);
    }

    std::string removal(int k) const {
        return leaveCell(k) + field("marine", k, "onBoard", 0) + field("marine", k, "x", -1) +
               field("marine", k, "y", -1);
    }

    std::vector<int> marinesOnBoard() const {
        std::vector<int> slots;
        const Json& marines = state()["marines"];
        for (std::size_t k = 0; k < marines.size(); ++k)
            if (marines[k]["onBoard"].get<int>() > 0) slots.push_back(static_cast<int>(k));
        return slots;
    }

    std::string map_;
    std::string script_;
    mutable Json state_;
    mutable bool stale_ = true;
};

// KESH `mission` opened with the blips already on the board sent back as well as the
// reinforcements held, so that no Skarrid phase rolls dice the scene has not queued; `placement`
// false for the mission whose squad lands without placement.
inline MissionStage keshStage(int mission, bool placement = true) {
    return MissionStage(1, mission, {.endPlacement = placement, .clearBlips = true});
}

// What a run and its dumps show.
inline std::vector<Json> dumpsOf(const ScriptRun& run) {
    return printed(run, "vars");
}

inline int blipsOnBoard(const Json& dump) {
    int n = 0;
    for (const Json& b : dump["blips"]) n += b["state"] == kBlipOnBoard;
    return n;
}

inline int blipRecordsInUse(const Json& dump) {
    int n = 0;
    for (const Json& b : dump["blips"]) n += b["state"].get<int>() != kBlipFree;
    return n;
}

// The mission goes on: no report yet.
inline void expectGoingOn(const Json& dump, const std::string& what) {
    EXPECT_FALSE(dump["ended"].get<bool>()) << what;
    EXPECT_TRUE(dump["report"].is_null()) << what << ": " << dump["report"];
}

// The mission goes on, in a marine phase.
inline void expectPlaying(const Json& dump, const std::string& what) {
    expectGoingOn(dump, what);
    EXPECT_EQ(dump["vars"]["MarinePhase"], 1) << what;
}

// The mission ended with `result` (a MissionResult) and its report says so.
inline void expectReport(const Json& dump, int result, const std::string& what) {
    static const char* const kTitles[] = {"Mission Failed", "Result is a Draw",
                                          "Mission Completed"};
    EXPECT_TRUE(dump["ended"].get<bool>()) << what;
    const Json& report = dump["report"];
    ASSERT_TRUE(report.is_object()) << what << ": no report";
    EXPECT_EQ(report["result"], result) << what;
    EXPECT_EQ(report["title"], kTitles[result]) << what;
    EXPECT_FALSE(report["blurb"].get<std::string>().empty()) << what;
}

// For tables of cases in which some missions end and some go on.
inline constexpr int kStillPlaying = -1;

inline void expectOutcome(const Json& dump, int result, const std::string& what) {
    if (result == kStillPlaying)
        expectGoingOn(dump, what);
    else
        expectReport(dump, result, what);
}

}  // namespace vaskorr::test
