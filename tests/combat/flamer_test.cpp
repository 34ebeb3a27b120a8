// SPDX-License-Identifier: GPL-3.0-or-later
// The heavy flamer's chain, Skarrid burnt in it, the fires it leaves, what they block, and their
// decay.
#include <gtest/gtest.h>

#include <vector>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// Builds a room where marine 0 holds the flamer with the given ammo and reloads, a raised target
// flag and the marine phase begun. Its closing "click kinter" opens the chain, and a second click
// on the same button confirms it.
std::string flamerRoom(const TempDir& dir, int ammo = 12, int reloads = 1) {
    return shooterRoom(dir, kWeaponFlamer) + field("marine", 0, "ammo", ammo) +
           field("marine", 0, "reloads", reloads) + field("marine", 0, "target", 1) +
           marinePhase(0) + "click kinter\n";
}

// The fire values of the `cell` lines printed, in order.
std::vector<int> fireOf(const ScriptRun& run) {
    // Takes only the outputs that have a "layers" key, which the cell lines print. Dumps are
    // skipped, so the values line up with the cell queries in the order they were run.
    std::vector<int> values;
    for (std::size_t k = 0; k < run.output.size(); ++k)
        if (run.output[k].contains("layers")) values.push_back(run.output[k]["layers"][kLayerFire]);
    return values;
}

// Marine 0 starts with 4 AP and 12 shots, and the chain is already open. The clicks choose 10 13
// and 10 12 once each and 11 11 twice; 10 9 is out of reach. The four shots taken bring ammo from
// 12 to 8, and the confirming click takes 2 AP. The out-of-reach cell costs nothing and gets no
// fire.
TEST(Flamer, AChainCostsAShotACellAndTwoPointsInAll) {
    TempDir dir;
    const ScriptRun run =
        runScript(flamerRoom(dir) + "dump\nmapclick 10 13\nmapclick 10 12\n" +
                  "mapclick 10 9\nmapclick 11 11\nmapclick 11 11\nclick kinter\n" +
                  "dump\ncell 10 13\ncell 10 12\ncell 11 11\ncell 10 9\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The last five outputs are the closing dump and four cell lines, so six from the end is the
    // dump taken before the first map click.
    const Json& laying = run.output.at(run.output.size() - 6);
    EXPECT_EQ(laying["vars"]["Targeting"], 3);
    EXPECT_TRUE(contains(laying["messages"], "  Chain of Fire..."));
    expectDump(run.lastDump(),
               {{"/marines/0/ammo", 8}, {"/marines/0/AP", 2}, {"/vars/Targeting", 0}},
               "three cells, one twice, one out of reach");
    // The cells come in the order they were queried: 10 13 and 10 12 once, 11 11 twice, and 10 9
    // never burnt.
    EXPECT_EQ(fireOf(run), (std::vector<int>{1, 1, 2, 0}));
    // An empty chain costs nothing.
    runAndExpect(flamerRoom(dir) + "click kinter\n", {{"/marines/0/AP", 4}, {"/vars/Targeting", 0}},
                 "no cell chosen");
}

// The die is read as soon as the cell is clicked. Faces 1 to 5 kill the Skarrid and credit marine
// 0, and a 6 leaves it standing. Targeting stays at 3 because the chain is never confirmed.
TEST(Flamer, ASkarridInAChosenCellBurnsAtOnceFiveTimesInSix) {
    TempDir dir;
    for (int die = 1; die <= 6; ++die) {
        runAndExpect(flamerRoom(dir) + skarridAt(0, 10, 12) + dice({die}) + "mapclick 10 12\n",
                     {{"/skarrids/0/state", die <= 5 ? 0 : 1},
                      {"/marines/0/kills", die <= 5 ? 1 : 0},
                      {"/vars/Targeting", 3}},
                     "die " + std::to_string(die));
    }
    // The data unit in a chosen cell is destroyed.
    runAndExpect(
        flamerRoom(dir) + setCell(10, 12, kLayerObject, kObjectDataUnit) + "mapclick 10 12\n",
        {{"/vars/mokState", 2}}, "the data unit");
}

// With one shot and no reload, the single click spends the load and closes the chain for the 2 AP.
// The flamer then shows empty and the target flag drops. The next two runs place the threshold: 8
// shots left clears the flag and 9 keeps it.
TEST(Flamer, TheLastShotOfALoadConfirmsTheChainAndLowFuelDropsTheTargetFlag) {
    TempDir dir;
    runAndExpect(flamerRoom(dir, 1, 0) + "mapclick 10 13\n",
                 {{"/marines/0/ammo", 0},
                  {"/marines/0/weaponState", kWeaponJammed},
                  {"/vars/Targeting", 0},
                  {"/marines/0/AP", 2},
                  {"/panel/WpnStatus/caption", "FLAMER EMPTY"},
                  {"/marines/0/target", 0}},
                 "the load runs out");
    runAndExpect(flamerRoom(dir, 9, 0) + "mapclick 10 13\n", {{"/marines/0/target", 0}},
                 "8 shots left");
    runAndExpect(flamerRoom(dir, 10, 0) + "mapclick 10 13\n", {{"/marines/0/target", 1}},
                 "9 shots left");
}

// Two clicks on 10 14 leave fire 2 there, between the marine on 10 15 and the Skarrid on 10 10.
// The step north is refused, and the sight grade is 0.
TEST(Fire, BurningCellsBlockStepsAndSightAndBurnDown) {
    TempDir dir;
    const std::string burning =
        flamerRoom(dir) + skarridAt(0, 10, 10) + "mapclick 10 14\nmapclick 10 14\nclick kinter\n";
    runAndExpect(burning + "arrow 0\n", {{"/marines/0/y", 15}}, "a step into the fire");
    const ScriptRun sight = runScript(burning + "los 10 15 10 10\n");
    EXPECT_EQ(sight.output.back()["grade"], 0);
    const ScriptRun decay = runScript(burning + "cell 10 14\ncall DecayFire\ncell 10 14\n" +
                                      "call DecayFire\ncell 10 14\nlos 10 15 10 10\n");
    ASSERT_EQ(decay.status, 0) << decay.errors;
    // Each DecayFire lowers the fire by one, 2 to 1 to 0. Once the cell is clear the sight line
    // returns.
    EXPECT_EQ(fireOf(decay), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(decay.output.back()["grade"], 3);  // close frontal sight again
}

}  // namespace
}  // namespace vaskorr
