// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/driver.h"
#include "state/invariants.h"

namespace vaskorr::test {

const Json& ScriptRun::lastDump() const {
    // Searches from the last printed line backward, so with several dumps the latest one is
    // returned.
    for (auto it = output.rbegin(); it != output.rend(); ++it)
        if (it->contains("vars")) return *it;
    // With no dump, the test is marked failed but still gets a reference to a static empty Json,
    // so the caller can go on without a dangling reference.
    static const Json none;
    ADD_FAILURE() << "the script printed no dump";
    return none;
}

namespace {

// With VASKORR_SCRIPT_LOG naming a folder, every script a test runs is kept there with what the
// driver printed, one file per test: two runs of the suite can then be compared line for line
// (scripts/compare-script-logs.py), which shows that a change of the code changed no output.
void logScriptRun(const std::string& script, const ScriptOptions& options, const ScriptRun& run,
                  const std::string& printed) {
    const char* folder = std::getenv("VASKORR_SCRIPT_LOG");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Nothing is logged when the variable is unset or empty, or when no test is running.
    if (!folder || !*folder || !info) return;
    const std::string test = std::string(info->test_suite_name()) + "." + info->name();
    std::string file = test;
    // Slashes, which parameterised test names contain, are replaced so that the test name forms a
    // single file name.
    for (char& c : file)
        if (c == '/') c = '_';
    Json entry = {{"test", test},       {"seed", options.seed}, {"script", script},
                  {"status", run.status}, {"printed", printed},  {"errors", run.errors}};
    // The file is opened for appending, so every script run in the same test adds one JSON line to
    // the same file.
    std::ofstream out(std::filesystem::path(folder) / (file + ".jsonl"), std::ios::app);
    out << entry.dump() << "\n";
}

}  // namespace

ScriptRun runScript(const std::string& script, const ScriptOptions& options) {
    std::ostringstream out, err;
    std::istringstream in(script);
    cli::Driver driver(out, err, options.seed, options.programFolder);
    if (options.checkInvariants) {
        // The hook runs after each handled script line and reports every invariant problem as a
        // non-fatal failure naming that line, so the script still runs to its end.
        driver.afterHandler = [&driver](const std::string& line) {
            for (const auto& problem : stateProblems(driver.game().s))
                ADD_FAILURE() << "after \"" << line << "\": " << problem;
        };
    }
    ScriptRun run;
    run.status = driver.run(in);
    run.errors = err.str();
    std::istringstream lines(out.str());
    // Each line the driver printed is parsed as one JSON value, kept in print order for lastDump
    // and the other readers.
    for (std::string line; std::getline(lines, line);) run.output.push_back(Json::parse(line));
    logScriptRun(script, options, run, out.str());
    return run;
}

TempDir::TempDir() {
    std::random_device rd;
    // Two random_device draws make a clash between directories of tests running at the same time
    // unlikely.
    path_ = std::filesystem::temp_directory_path() /
            ("vaskorr-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    auto file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

std::string TempDir::writeMap(const std::string& name, const MapImage& map) const {
    return write(name, mapBytes(map));
}

MapImage blankMap(int campaign, int mission, int maxX, int maxY) {
    MapImage map;
    // Only the header fields are set here; the rest of the image keeps MapImage's defaults.
    map.version = 2;
    map.campaign = static_cast<i16>(campaign);
    map.mission = static_cast<i16>(mission);
    map.maxX = static_cast<i16>(maxX);
    map.maxY = static_cast<i16>(maxY);
    return map;
}

}  // namespace vaskorr::test
