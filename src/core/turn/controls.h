// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls that run a procedure of the game: the control panel's command
// buttons and the menu items. The window builds its buttons and menus from these tables and the
// driver's `click` and `menu` commands look names up in them, so a control has one name and runs
// one handler whichever of the two uses it.
#pragma once

#include <span>
#include <string_view>

#include "state/game.h"
#include "state/panel.h"

namespace vaskorr {

// What using a control runs.
using ControlHandler = void (*)(Game&);

// A command button of the control panel, named as the driver's `click` and the window's widget
// know it.
struct ButtonControl {
    Button button;
    std::string_view name;
    ControlHandler handler;
    char key;  // the game's key that uses the button while it is on; 0: none
    // The window's own shortcut, as the window's menus write it ("I", "Ctrl+Z"): the game's key
    // in capitals, or a key the window adds for a button the game gives none. The driver's `key`
    // knows only `key`.
    std::string_view shortcut;
};

// A menu item that runs a procedure of the game. Opening a map (the driver has `load` for it) and
// the About box are the window's own and are not here.
struct MenuControl {
    std::string_view name;
    std::string_view caption;  // as the window shows it; '&' marks the access key
    ControlHandler handler;
    int blipsPerTurn;  // the Blips Per Turn choice the item makes and is checked for; 0: none
};

// Every command button, in the order of `Button`.
std::span<const ButtonControl, kButtonCount> buttonControls();
const ButtonControl& buttonControl(Button button);
// The button of that name, or nullptr.
const ButtonControl* buttonControlNamed(std::string_view name);

// The menu items: the Blips Per Turn choices from Normal up, then Exit.
std::span<const MenuControl> menuControls();
// The item of that name, or nullptr.
const MenuControl* menuControlNamed(std::string_view name);

}  // namespace vaskorr
