// Scripts for the turn engine's tests: a board without a mission of its own (no setup runs, so
// the test arranges the squads itself) and the lines that put marines, Skarrid and blips on it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "cli/state_json.h"
#include "harness.h"

namespace vaskorr::test {

// Loads a 51 x 51 board of campaign 0, mission 0 from `dir`.
inline std::string loadBoard(const TempDir& dir) {
    return "load " + dir.writeMap("board.map", blankMap(0, 0, 50, 50)) + "\n";
}

inline std::string line(const std::string& text) {
    return text + "\n";
}

// Marine `i` on the board at (x, y) with `ap` action points.
inline std::string marine(int i, int x, int y, int ap = 4) {
    std::string k = std::to_string(i);
    return line("set marine " + k + " onBoard 1") +
           line("set marine " + k + " x " + std::to_string(x)) +
           line("set marine " + k + " y " + std::to_string(y)) +
           line("set marine " + k + " AP " + std::to_string(ap)) +
           line("set cell " + std::to_string(x) + " " + std::to_string(y) + " 2 1") +
           line("set cell " + std::to_string(x) + " " + std::to_string(y) + " 3 " + k);
}

// A unit of the Skarrid side (table "skarrid" or "blip") at (x, y) with state `state`.
inline std::string alien(const std::string& table, int i, int x, int y, int state = 1) {
    std::string k = std::to_string(i);
    std::string s = line("set " + table + " " + k + " state " + std::to_string(state)) +
                    line("set " + table + " " + k + " x " + std::to_string(x)) +
                    line("set " + table + " " + k + " y " + std::to_string(y));
    if (state == 1) {
        std::string kind = table == "skarrid" ? "2" : "3";
        s += line("set cell " + std::to_string(x) + " " + std::to_string(y) + " 2 " + kind) +
             line("set cell " + std::to_string(x) + " " + std::to_string(y) + " 3 " + k);
    }
    return s;
}

// The printed lines that carry `member` ("vars" for the dumps, "cell", "layers"...), in order.
inline std::vector<Json> printed(const ScriptRun& run, const char* member) {
    std::vector<Json> lines;
    for (const Json& j : run.output)
        if (j.contains(member)) lines.push_back(j);
    return lines;
}

// The marine phase of a mission under way, with the panel showing it.
inline std::string marinePhase() {
    return line("set MarinePhase 1") + line("call SetButtons");
}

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
    Json dump() { return cli::dumpGame(driver_.game(), driver_.vars(), driver_.platform()); }
    Game& game() { return driver_.game(); }
    cli::RecordingPlatform& platform() { return driver_.platform(); }
    std::string notes() const { return err_.str(); }

  private:
    std::ostringstream out_, err_;
    cli::Driver driver_;
};

}  // namespace vaskorr::test
