// Campaign 3 on its real maps: a mission opened and its placement ended, the board arranged for
// the moment that decides it, that moment played through the window's own handlers, and the
// after-action report read from the dump.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "combat_script.h"
#include "marine/doors.h"

namespace vaskorr::test {

inline std::string valdrenMap(int mission) {
    return std::string(VASKORR_BIN_DIR) + "/maps/3" + std::to_string(mission) + ".map";
}

inline constexpr const char* kEndTurn = "click TurnButton\n";

// A mission under way: the lines that lead to it and the state they lead to.
class Stage {
  public:
    // Opens VALDREN `mission` and ends placement. `quiet` holds every reinforcement back, so that
    // the dice queued later are the ones the scene rolls.
    explicit Stage(int mission, bool quiet = true) {
        EXPECT_TRUE(std::filesystem::exists(valdrenMap(mission))) << valdrenMap(mission);
        script_ = "load " + valdrenMap(mission) + "\n";
        if (quiet) script_ += "set BlipsPerTurn 0\nset BlipsPerTurn2 0\n";
        script_ += kEndTurn;
        refresh();
    }

    const Json& state() const { return state_; }
    const Json& marine(int k) const { return state_["marines"][static_cast<std::size_t>(k)]; }

    // Adds lines to the opening and reads the state they lead to.
    void then(const std::string& lines) {
        script_ += lines;
        refresh();
    }

    // Marine `k` taken from its cell to (x, y), facing `facing`, and selected.
    void moveMarine(int k, int x, int y, int facing) {
        then(leaveCell(k) + field("marine", k, "x", x) + field("marine", k, "y", y) +
             field("marine", k, "facing", facing) + setCell(x, y, kLayerOccupant, kOccupantMarine) +
             setCell(x, y, kLayerIndex, k) + select(k));
    }

    // Every marine but `survivor` gone from the board (as if fallen earlier); `survivor` selected.
    // With no survivor (-1) the whole squad is gone.
    void leaveOnly(int survivor) {
        std::string lines;
        for (int k = 0; k < kDeployableMarines; ++k)
            if (k != survivor && marine(k)["onBoard"] == 1)
                lines += leaveCell(k) + field("marine", k, "onBoard", 0) +
                         field("marine", k, "x", -1) + field("marine", k, "y", -1);
        then(lines + (survivor >= 0 ? select(survivor) : ""));
    }

    // Every blip on the board sent back to the free records.
    void clearBlips() {
        std::string lines;
        for (std::size_t k = 0; k < state_["blips"].size(); ++k) {
            const Json& b = state_["blips"][k];
            if (b["state"] != kBlipOnBoard) continue;
            lines += setCell(b["x"], b["y"], kLayerOccupant, kOccupantNone) +
                     setCell(b["x"], b["y"], kLayerIndex, 0) +
                     field("blip", static_cast<int>(k), "state", kBlipFree);
        }
        then(lines);
    }

    // Skarrid record 0 on the cell in front of marine `k`, face to face with it.
    void foeInFrontOf(int k) {
        const int facing = marine(k)["facing"];
        const int x = marine(k)["x"].get<int>() + facingDx(facing);
        const int y = marine(k)["y"].get<int>() + facingDy(facing);
        then(skarridAt(0, x, y, (facing + 2) % 4) + select(k));
    }

    // Runs the opening, then `lines`, and dumps the state at the end.
    ScriptRun play(const std::string& lines) const {
        ScriptRun run = runScript(script_ + lines + "dump\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        return run;
    }

    // The state after `lines`.
    Json after(const std::string& lines) const { return play(lines).lastDump(); }

  private:
    static std::string select(int k) {
        return "set mIdx " + std::to_string(k) + "\ncall SetButtons\n";
    }

    std::string leaveCell(int k) const {
        const int x = marine(k)["x"], y = marine(k)["y"];
        return setCell(x, y, kLayerOccupant, kOccupantNone) + setCell(x, y, kLayerIndex, 0);
    }

    void refresh() {
        ScriptRun run = runScript(script_ + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        state_ = run.lastDump();
    }

    std::string script_;
    Json state_;
};

// The dumps a run printed, in order.
inline std::vector<Json> dumpsOf(const ScriptRun& run) {
    return printed(run, "vars");
}

// The mission ended with `result` (0 failed, 1 draw, 2 completed) and its report says so.
inline void expectReport(const Json& dump, int result, const std::string& what) {
    static const char* const kTitles[] = {"Mission Failed", "Result is a Draw",
                                          "Mission Completed"};
    ASSERT_TRUE(dump["report"].is_object()) << what << ": no report";
    EXPECT_EQ(dump["report"]["result"], result) << what;
    EXPECT_EQ(dump["report"]["title"], kTitles[result]) << what;
    EXPECT_FALSE(dump["report"]["blurb"].get<std::string>().empty()) << what;
    EXPECT_TRUE(dump["ended"]) << what;
}

// The mission goes on: no report, a marine phase under way.
inline void expectPlaying(const Json& dump, const std::string& what) {
    EXPECT_TRUE(dump["report"].is_null()) << what << ": " << dump["report"];
    EXPECT_FALSE(dump["ended"]) << what;
    EXPECT_EQ(dump["vars"]["MarinePhase"], 1) << what;
}

}  // namespace vaskorr::test
