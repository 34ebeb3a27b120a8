// TORVAK missions played on their real maps: a script that opens a map, begins the mission and
// stages the decisive moment with driver lines, then reads the report from the last dump.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "combat_script.h"

namespace vaskorr::test {

struct Spot {
    int x = -1, y = -1;
};

inline std::string missionMap(const std::string& name) {
    return std::string(VASKORR_BIN_DIR) + "/maps/" + name + ".map";
}

// Where the mission's setup stands each marine of the map, by slot; (-1, -1) for an empty slot.
inline std::vector<Spot> deployment(const std::string& map) {
    const ScriptRun run = runScript("load " + missionMap(map) + "\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<Spot> spots;
    for (const Json& m : run.lastDump()["marines"])
        spots.push_back(m["onBoard"].get<int>() > 0 ? Spot{m["x"].get<int>(), m["y"].get<int>()}
                                                    : Spot{});
    return spots;
}

// Counts what a dump shows.
inline int blipRecordsInUse(const Json& dump) {
    int n = 0;
    for (const Json& b : dump["blips"]) n += b["state"].get<int>() != kBlipFree;
    return n;
}

inline int markerAt(const Json& dumpOfLayer6, int x, int y) {
    return dumpOfLayer6["rows"][static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// One mission's script, built line by line; it keeps track of where each marine stands.
class MissionPlay {
  public:
    explicit MissionPlay(const std::string& map)
        : map_(map), squad_(deployment(map)), script_("load " + missionMap(map) + "\n") {}

    // Ends placement. Without reinforcements unless asked for.
    MissionPlay& begin(bool reinforcements = false) {
        if (!reinforcements) script_ += "set BlipsPerTurn 0\n";
        return then("click TurnButton\n");
    }

    MissionPlay& then(const std::string& lines) {
        script_ += lines;
        return *this;
    }

    MissionPlay& endTurn() { return then("click TurnButton\n"); }

    // Marine `k` taken from its cell to `to`, facing `facing`, and selected.
    MissionPlay& standAt(int k, Spot to, int facing) {
        Spot& at = spot(k);
        script_ += setCell(at.x, at.y, kLayerOccupant, kOccupantNone) +
                   setCell(at.x, at.y, kLayerIndex, 0) +
                   setCell(to.x, to.y, kLayerOccupant, kOccupantMarine) +
                   setCell(to.x, to.y, kLayerIndex, k) + field("marine", k, "x", to.x) +
                   field("marine", k, "y", to.y) + field("marine", k, "facing", facing);
        at = to;
        return select(k);
    }

    MissionPlay& select(int k) {
        return then("set mIdx " + std::to_string(k) + "\ncall SetButtons\n");
    }

    // Marine `k` stood in front of an exit, facing it, steps out through the arrow.
    MissionPlay& stepOut(int k, Spot front, int facing) {
        standAt(k, front, facing);
        spot(k) = Spot{};
        return then("arrow " + std::to_string(facing) + "\n");
    }

    // Every marine still standing is killed, in slot order, but `spared`.
    MissionPlay& killAll(int spared = -1) {
        for (int k = 0; k < static_cast<int>(squad_.size()); ++k) {
            if (k == spared || squad_[static_cast<std::size_t>(k)].x < 0) continue;
            then("call KillMarine " + std::to_string(k) + "\n");
            spot(k) = Spot{};
        }
        return *this;
    }

    Spot where(int k) const { return squad_[static_cast<std::size_t>(k)]; }

    // Runs the script with a dump at its end; the whole run.
    ScriptRun run(std::uint64_t seed = 1) const {
        ScriptRun r = runScript(script_ + "dump\n", seed);
        EXPECT_EQ(r.status, 0) << map_ << ": " << r.errors;
        return r;
    }
    Json play(std::uint64_t seed = 1) const { return run(seed).lastDump(); }

  private:
    Spot& spot(int k) { return squad_.at(static_cast<std::size_t>(k)); }

    std::string map_;
    std::vector<Spot> squad_;
    std::string script_;
};

// The result codes and the titles the report gives them.
constexpr int kStillPlaying = -1;
constexpr int kFailed = 0, kDraw = 1, kCompleted = 2;

inline void expectOutcome(const Json& dump, int result, const std::string& what) {
    if (result == kStillPlaying) {
        EXPECT_FALSE(dump["ended"].get<bool>()) << what;
        EXPECT_TRUE(dump["report"].is_null()) << what << ": " << dump["report"];
        return;
    }
    static const char* const kTitles[] = {"Mission Failed", "Result is a Draw",
                                          "Mission Completed"};
    EXPECT_TRUE(dump["ended"].get<bool>()) << what;
    const Json& report = dump["report"];
    ASSERT_TRUE(report.is_object()) << what << ": no report";
    EXPECT_EQ(report["result"], result) << what;
    EXPECT_EQ(report["title"], kTitles[result]) << what;
    EXPECT_FALSE(report["blurb"].get<std::string>().empty()) << what;
}

}  // namespace vaskorr::test
