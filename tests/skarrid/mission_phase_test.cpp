// SPDX-License-Identifier: GPL-3.0-or-later
// Whole Skarrid phases on the real mission maps through the driver: reinforcements arrive, blips
// close in and flip, Skarrid walk and fight, and after every command board and tables agree (the
// harness checks that) and every phase ends.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "state/types.h"

namespace vaskorr {
namespace {

using test::Json;
using test::runScript;

class MissionPhases : public ::testing::TestWithParam<const char*> {};

TEST_P(MissionPhases, TenTurnsKeepTheBoardSound) {
    std::string script = std::string("load ") + VASKORR_BUILT_MAPS + "/" + GetParam() + ".map\n";
    script += "menu mnuBPT4\nclick TurnButton\n";  // four times the reinforcements
    for (int turn = 0; turn < 10; ++turn) script += "click TurnButton\n";
    script += "dump\n";
    for (std::uint64_t seed : {1u, 2u}) {
        auto run = runScript(script, seed);
        ASSERT_EQ(run.status, 0) << run.errors;
        const Json& d = run.lastDump();
        // Ten phases ran, unless the mission ended on the way.
        EXPECT_TRUE(d["vars"]["TurnCount"].get<int>() == 10 ||
                    run.errors.find("skipped") != std::string::npos)
            << d["vars"]["TurnCount"] << run.errors;
        int onMap = 0;
        for (const Json& b : d["blips"]) onMap += b["state"] == kBlipOnBoard ? 1 : 0;
        EXPECT_LE(onMap, kBlipCount);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MissionPhases,
                         ::testing::Values("11", "14", "21", "26", "33", "36"));

}  // namespace
}  // namespace vaskorr
