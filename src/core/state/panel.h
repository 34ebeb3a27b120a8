// SPDX-License-Identifier: GPL-3.0-or-later
// What the control panel shows. The rules decide it; the window and the driver only mirror it.
#pragma once

#include <array>
#include <string>

namespace vaskorr {

struct ButtonState {
    bool enabled = true;
    bool visible = true;
    std::string caption;
};

// The panel's command buttons; their names and handlers are in turn/controls.h.
enum class Button {
    Turn,  // "Begin Mission" during placement, "End Turn" afterwards
    NextMarine,
    MissionStatus,
    MissionObject,
    Door,
    Fire,
    MoveAndFire,
    Assault,
    AboutFace,
    AuxWeapon,
    Undo,
};
inline constexpr int kButtonCount = 11;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct PanelState {
    // Design-time captions of the window; the rules change them as play goes on.
    std::array<ButtonState, kButtonCount> buttons{{
        {true, true, "End Turn"},
        {true, true, "Next Marine"},
        {true, true, "Mission Status"},
        {true, true, "Pick Up"},
        {true, true, "Open Door"},
        {true, true, "Fire"},
        {true, true, "Move & Fire"},
        {true, true, "Assault"},
        {true, true, "About Face"},
        {true, true, "Overwatch"},
        {true, true, "Undo"},
    }};
    std::array<bool, 8> arrows{true, true, true, true, true, true, true, true};  // Control(0..7)
    std::string actionPointsLabel, commandPointsLabel, marineName, killsLabel;
    std::string weaponStatus;
    Rgb weaponStatusColor;

    ButtonState& operator[](Button b) { return buttons[static_cast<int>(b)]; }
    const ButtonState& operator[](Button b) const { return buttons[static_cast<int>(b)]; }
};

}  // namespace vaskorr
