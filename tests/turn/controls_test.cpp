// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the panel's buttons and the menu items that the window and the driver share.
#include <gtest/gtest.h>

#include "cli/recording_platform.h"
#include "turn/controls.h"
#include "turn/menus.h"
#include "turn/startup.h"

namespace vaskorr {
namespace {

TEST(Controls, EachButtonIsFoundByItsNameAndNothingElseIs) {
    for (const ButtonControl& control : buttonControls()) {
        EXPECT_NE(control.handler, nullptr) << control.name;
        EXPECT_EQ(buttonControlNamed(control.name), &buttonControl(control.button)) << control.name;
        EXPECT_EQ(menuControlNamed(control.name), nullptr) << control.name;
    }
    for (const MenuControl& item : menuControls()) {
        EXPECT_EQ(menuControlNamed(item.name), &item) << item.name;
        EXPECT_EQ(buttonControlNamed(item.name), nullptr) << item.name;
    }
    for (const char* unknown :
         {"", "turnbutton", "TurnButton ", "Control0", "mnuOpen", "mnuAbout"}) {
        EXPECT_EQ(buttonControlNamed(unknown), nullptr) << unknown;
        EXPECT_EQ(menuControlNamed(unknown), nullptr) << unknown;
    }
}

// The window checks the item of the choice a handler made: each item must make its own choice.
TEST(Controls, EachBlipsPerTurnItemMakesTheChoiceItIsCheckedFor) {
    cli::RecordingPlatform platform;
    RandomSource rng;
    Game game(platform, rng);
    createEmptyGame(game);
    int choices = 0;
    for (const MenuControl& item : menuControls()) {
        if (item.blipsPerTurn == 0) continue;
        ++choices;
        item.handler(game);
        EXPECT_EQ(game.s.options.blipsPerTurnModifier, item.blipsPerTurn) << item.name;
        EXPECT_TRUE(blipsPerTurnChecked(game.s, item.blipsPerTurn)) << item.name;
    }
    EXPECT_EQ(choices, 4);
    EXPECT_FALSE(game.ended);
}

TEST(Controls, ExitIsTheItemWithoutAChoiceAndEndsTheGame) {
    const MenuControl* exit = menuControlNamed("mnuExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->blipsPerTurn, 0);
    cli::RecordingPlatform platform;
    RandomSource rng;
    Game game(platform, rng);
    createEmptyGame(game);
    runHandler(game, [&] { exit->handler(game); });
    EXPECT_TRUE(game.ended);
}

}  // namespace
}  // namespace vaskorr
