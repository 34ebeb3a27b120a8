// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver: reads commands line by line and performs them on one game exactly as the
// window's handlers would, printing JSON on request.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/recording_platform.h"
#include "cli/state_json.h"
#include "cli/variables.h"
#include "state/game.h"

namespace vaskorr::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitMalformed = 2;

// A line the driver cannot perform: unknown command or name, wrong number or kind of arguments.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
  public:
    Driver(std::ostream& out, std::ostream& err, std::uint64_t seed, std::string programFolder);

    // Gives the next command line; false when there is none.
    using LineSource = std::function<bool(std::string& line)>;

    // Runs every command of the script; the exit status (0, or 2 at the first malformed line).
    int run(std::istream& script);
    // The same for lines made up as the game goes (a handler that waits takes its input from
    // `next` too).
    int run(const LineSource& next);

    // Runs one command line; false when it is malformed (nothing of it is done).
    bool runLine(const std::string& line);

    // Confines the files of load, save and restore to plain file names inside `folder`: a path
    // with a folder in it, "..", or an absolute one is refused with a note and nothing is read or
    // written. For scripts nobody checked (the fuzzer's).
    void confineFilesTo(std::string folder) { confinedTo_ = std::move(folder); }

    // Runs after every command that ran game code (not after set, rand, answer or the prints);
    // tests check the game's invariants here.
    std::function<void(const std::string& line)> afterHandler;

    Game& game() { return game_; }
    RecordingPlatform& platform() { return platform_; }
    RandomSource& rng() { return rng_; }
    WorkingVars& vars() { return vars_; }

    using Words = std::vector<std::string>;
    using Action = std::function<void()>;

  private:
    // Parses a command into the action that performs it; throws Malformed on a bad line.
    Action parse(const std::string& command, const Words& args, const std::string& line);
    Action parseSet(const Words& args, const std::string& line);
    Action parseLoad(const std::string& path);
    // `save PATH` and `restore PATH`.
    Action parseSaveFile(const std::string& command, const std::string& path);
    // The player's input: click, arrow, key, keydown, menu. An empty action for other commands.
    Action parseInput(const std::string& command, const Words& args);
    Action parsePlayerInput(const std::string& command, const Words& args);
    // The file a script's path names, or nullopt when the confinement refuses it.
    std::optional<std::string> scriptFile(const std::string& path) const;
    void print(const Json& json);
    void note(const std::string& text);
    bool pumpOneLine();

    std::ostream& out_;
    std::ostream& err_;
    LineSource source_;
    int lineNo_ = 0;
    bool malformed_ = false;
    RecordingPlatform platform_;
    RandomSource rng_;
    Game game_;
    WorkingVars vars_;  // the working variables of the contract, kept by the driver
    std::optional<std::string> confinedTo_;
};

}  // namespace vaskorr::cli
