// SPDX-License-Identifier: GPL-3.0-or-later
// Test harness: run a driver script in-process and read back its JSON, and put maps on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/map_file.h"

namespace vaskorr::test {

using Json = nlohmann::ordered_json;

struct ScriptRun {
    int status = 0;            // the driver's exit status
    std::vector<Json> output;  // one JSON object per printed line, members in printed order
    std::string errors;        // notes and errors

    // The last `dump` printed.
    const Json& lastDump() const;
};

struct ScriptOptions {
    std::uint64_t seed = 1;
    std::string programFolder = ".";
    // Fails the test when a command that ran game code leaves the state unsound.
    bool checkInvariants = true;
};

// Runs `script` through a fresh driver.
ScriptRun runScript(const std::string& script, const ScriptOptions& options);
inline ScriptRun runScript(const std::string& script, std::uint64_t seed = 1) {
    return runScript(script, ScriptOptions{seed});
}

// A folder removed at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to a file in the folder and returns its path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    std::string writeMap(const std::string& name, const MapImage& map) const;

  private:
    std::filesystem::path path_;
};

// A map of the current layout with the given header and an empty grid.
MapImage blankMap(int campaign, int mission, int maxX = 30, int maxY = 20);

}  // namespace vaskorr::test
