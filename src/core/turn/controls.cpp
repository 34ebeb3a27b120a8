// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/controls.h"

#include <array>

#include "board/doors.h"
#include "board/mission_framework.h"
#include "board/selection.h"
#include "board/undo.h"
#include "marine/aux_weapon.h"
#include "marine/close_assault.h"
#include "marine/movement.h"
#include "marine/object_actions.h"
#include "marine/ranged_fire.h"
#include "turn/marine_orders.h"
#include "turn/menus.h"
#include "turn/startup.h"
#include "turn/turn_sequence.h"

namespace vaskorr {
namespace {

// Each entry's position must equal its Button value, which buttonsInOrder checks below. The name
// is what the driver's `click` looks up, and a key of 0 means the game gives the button no key.
constexpr std::array<ButtonControl, kButtonCount> kButtons = {{
    {Button::Turn, "TurnButton", endMarinePhase, 'e', "E"},
    {Button::NextMarine, "Nextmarine", nextMarineOrder, 'n', "N"},
    {Button::MissionStatus, "MissStatbtn", showMissionStatus, 0, "I"},
    {Button::MissionObject, "cmdMOK", useMissionObject, 0, "K"},
    {Button::Door, "Doorbutton", workDoorInFront, 'd', "D"},
    {Button::Fire, "kinter", fireOrder, 'b', "B"},
    {Button::MoveAndFire, "MFire_Button", armMoveAndFire, 0, "F"},
    {Button::Assault, "Assault", assaultInFront, 0, "A"},
    {Button::AboutFace, "AboutFaceBtn", turnAbout, 0, "R"},
    {Button::AuxWeapon, "btnAuxWeapon", useAuxWeapon, 'o', "O"},
    {Button::Undo, "btnUndo", undoLastAction, 0, "Ctrl+Z"},
}};

// The Blips Per Turn items carry their multiplier from 1 to 4; Exit carries 0 because it makes no
// such choice.
constexpr std::array<MenuControl, 5> kMenuItems = {{
    {"mnuBPTNormal", "&Normal", chooseNormalBlips, 1},
    {"mnuBPT2", "x2", chooseDoubleBlips, 2},
    {"mnuBPT3", "x3", chooseTripleBlips, 3},
    {"mnuBPT4", "x4", chooseQuadrupleBlips, 4},
    {"mnuExit", "E&xit", endProgram, 0},
}};

// A button is found by its value as an index. (Whether every one runs something is a test's to
// ask: a handler's address is no constant the compiler must fold in every build.)
constexpr bool buttonsInOrder() {
    // Compares each entry's Button with its index, so buttonControl can index the table directly.
    for (std::size_t k = 0; k < kButtons.size(); ++k)
        if (static_cast<std::size_t>(kButtons[k].button) != k) return false;
    return true;
}
static_assert(buttonsInOrder());

// Each pair is compared once. Distinct names make named() find exactly one entry per name, so a
// control's name cannot run two handlers.
template <typename Table>
constexpr bool namesDistinct(const Table& table) {
    for (std::size_t a = 0; a < table.size(); ++a)
        for (std::size_t b = a + 1; b < table.size(); ++b)
            if (table[a].name == table[b].name) return false;
    return true;
}
static_assert(namesDistinct(kButtons) && namesDistinct(kMenuItems));

// A linear search that gives the first entry with that name, or nullptr; the tables are small
// enough for it.
template <typename Table>
const typename Table::value_type* named(const Table& table, std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

std::span<const ButtonControl, kButtonCount> buttonControls() {
    return kButtons;
}

// Relies on the static_assert above: the Button's value is its entry's index.
const ButtonControl& buttonControl(Button button) {
    return kButtons[static_cast<std::size_t>(button)];
}

const ButtonControl* buttonControlNamed(std::string_view name) {
    return named(kButtons, name);
}

std::span<const MenuControl> menuControls() {
    return kMenuItems;
}

const MenuControl* menuControlNamed(std::string_view name) {
    return named(kMenuItems, name);
}

}  // namespace vaskorr
