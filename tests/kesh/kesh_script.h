// Campaign 1 on its real maps: a mission opened, its placement ended, the board arranged for the
// moment that decides it, then played through the window's own handlers to its report.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "combat_script.h"

namespace vaskorr::test {

inline std::string keshMap(int mission) {
    return std::string(VASKORR_BIN_DIR) + "/maps/1" + std::to_string(mission) + ".map";
}

// A mission under way: the opening lines of its script and the state they lead to. Reinforcements
// are held back, so that the dice queued later are the ones the scene rolls.
class Stage {
  public:
    // Opens KESH `mission`; `placement` false for the mission that lands without placement.
    explicit Stage(int mission, bool placement = true) {
        script_ = "load " + keshMap(mission) + "\nset BlipsPerTurn 0\nset BlipsPerTurn2 0\n";
        if (placement) script_ += "click TurnButton\n";
        refresh();
        script_ += clearBlips();
        refresh();
    }

    const Json& state() const { return state_; }
    const Json& marine(int k) const { return state_["marines"][static_cast<std::size_t>(k)]; }

    // Adds lines to the opening and reads the state they lead to.
    void then(const std::string& lines) {
        script_ += lines;
        refresh();
    }

    // Marine `k` taken from its cell to (x, y), facing `facing`, selected, with its full AP.
    void moveMarine(int k, int x, int y, int facing) {
        then(leaveCell(k) + marineAt(k, x, y, facing) +
             field("marine", k, "weapons", marine(k)["weapons"].get<int>()) + "set mIdx " +
             std::to_string(k) + "\ncall SetButtons\n");
    }

    // Marine `k` gone from the board (as if it had fallen earlier).
    void removeMarine(int k) { then(leaveCell(k) + field("marine", k, "onBoard", 0)); }

    // Runs the opening, then `lines`, and dumps the state at the end.
    ScriptRun play(const std::string& lines, std::uint64_t seed = 1) const {
        ScriptRun run = runScript(script_ + lines + "dump\n", seed);
        EXPECT_EQ(run.status, 0) << run.errors;
        return run;
    }

    // The state after `lines`.
    Json after(const std::string& lines) const { return play(lines).lastDump(); }

  private:
    std::string leaveCell(int k) const {
        const int x = marine(k)["x"], y = marine(k)["y"];
        return setCell(x, y, kLayerOccupant, kOccupantNone) + setCell(x, y, kLayerIndex, 0);
    }

    // The opening blips sent back, so that no Skarrid phase rolls dice for them.
    std::string clearBlips() const {
        std::string lines;
        for (std::size_t k = 0; k < state_["blips"].size(); ++k) {
            const Json& b = state_["blips"][k];
            if (b["state"] != kBlipOnBoard) continue;
            lines += setCell(b["x"], b["y"], kLayerOccupant, kOccupantNone) +
                     setCell(b["x"], b["y"], kLayerIndex, 0) +
                     field("blip", static_cast<int>(k), "state", kBlipFree);
        }
        return lines;
    }

    void refresh() {
        ScriptRun run = runScript(script_ + "dump\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        state_ = run.lastDump();
    }

    std::string script_;
    Json state_;
};

// The mission is over with `result` (0 failed, 2 completed), its report filled in.
inline void expectReport(const Json& dump, int result, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(dump["ended"]);
    const Json& r = dump["report"];
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["result"], result);
    EXPECT_EQ(r["title"], result == 2 ? "Mission Completed" : "Mission Failed");
    EXPECT_FALSE(r["blurb"].get<std::string>().empty());
}

// The mission goes on.
inline void expectGoingOn(const Json& dump, const std::string& what) {
    EXPECT_FALSE(dump["ended"]) << what;
    EXPECT_TRUE(dump["report"].is_null()) << what;
}

// Marine `k` selected by a click on its cell.
inline std::string select(const Json& stage, int k) {
    const Json& m = stage["marines"][static_cast<std::size_t>(k)];
    return "mapclick " + std::to_string(m["x"].get<int>()) + " " +
           std::to_string(m["y"].get<int>()) + "\n";
}

}  // namespace vaskorr::test
