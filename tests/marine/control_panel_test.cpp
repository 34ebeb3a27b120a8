// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel as the window shows it: every button's enabled state and caption, the weapon
// status label and the mission-object button, one row per situation.
#include <gtest/gtest.h>

#include "scenario.h"

namespace vaskorr {
namespace {

using namespace test;

// One situation holds a label for failures, the driver lines laid on the standard board, and the
// panel values expected afterwards as pointer and value pairs into the dump.
struct PanelCase {
    const char* what;
    std::string lines;  // marine 0 stands on (10, 10) facing north with 4 AP and a storm kinter
    Expectations expected;
};

// Sets marine 0's weapon flags and weapon state together; the state defaults to ready. By the
// rows, a jammed kinter can clear its jam on 1 AP, while a jammed assault cannon on 1 AP cannot.
std::string weapon(int flags, int state = kWeaponReady) {
    return field("marine", 0, "weapons", flags) + field("marine", 0, "weaponState", state);
}
// Sets up a heavy flamer with the given ammo and reloads. The status label then reads ammo, plus,
// reloads and RELOAD, so flamer(12, 1) shows "12 + 1 RELOAD".
std::string flamer(int ammo, int reloads) {
    return weapon(kWeaponFlamer) + field("marine", 0, "ammo", ammo) +
           field("marine", 0, "reloads", reloads);
}
// The mission-object button depends on the campaign and mission numbers set here.
std::string inMission(int campaign, int mission) {
    return "set Campaign " + std::to_string(campaign) + "\nset Mission " + std::to_string(mission) +
           "\n";
}

// Colours are RGB arrays as the dump gives them. By the rows, the label is green for a ready or
// loaded weapon, red for a jammed kinter or an empty flamer, and blue for overwatch.
const Json kRed = Json::array({255, 0, 0});
const Json kGreen = Json::array({0, 255, 0});
const Json kBlue = Json::array({0, 0, 255});

std::vector<PanelCase> panelCases() {
    // Marine 0 faces north from (10, 10), so (10, 9) is the cell in front. By the rows, Assault is
    // offered for a Skarrid or a closed door there, captioned with the marine's close-combat
    // weapon. It is not offered for a blip there or for a Skarrid beside at (11, 10).
    const std::string skarridAhead = alienAt("skarrid", 0, 10, 9);
    // Leaves 1 AP; rows add "set marCP 1" for a second point.
    const std::string ap1 = field("marine", 0, "AP", 1);
    // By the rows: on 1 AP, moving and firing stay on, while About Face and the aux button need a
    // command point as well. A heavy flamer on 1 AP cannot fire until a command point is added.
    // Targeting 1 turns off everything listed except fire, and Targeting 2 and 3 keep fire on.
    // Carrying toxins turns off fire, assault, door and aux but leaves moving and About Face on.
    // The undo button follows whether SaveUndo stored a snapshot.
    return {
        {"1 AP and no command points",
         ap1,
         {{"/panel/Control/0/enabled", true},
          {"/panel/Control/7/enabled", true},
          {"/panel/kinter/enabled", true},
          {"/panel/kinter/caption", "Storm Kinter"},
          {"/panel/MFire_Button/enabled", true},
          {"/panel/AboutFaceBtn/enabled", false},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/btnAuxWeapon/caption", "Overwatch"},
          {"/panel/lblAP", "AP: 1"},
          {"/panel/MarineName", "0 (SK)  [Kills: 0]"}}},
        {"1 AP and 1 command point",
         ap1 + "set marCP 1\n",
         {{"/panel/AboutFaceBtn/enabled", true}, {"/panel/btnAuxWeapon/enabled", true}}},
        {"no points at all",
         field("marine", 0, "AP", 0),
         {{"/panel/Control/0/enabled", false},
          {"/panel/kinter/enabled", false},
          {"/panel/MFire_Button/enabled", false},
          {"/panel/TurnButton/enabled", true},
          {"/panel/Nextmarine/enabled", true}}},
        {"a heavy flamer on 1 AP",
         flamer(12, 1) + ap1,
         {{"/panel/kinter/enabled", false},
          {"/panel/kinter/caption", "Heavy Flamer"},
          {"/panel/MFire_Button/enabled", false},
          {"/panel/btnAuxWeapon/caption", "Reload"},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/WpnStatus/caption", "12 + 1 RELOAD"},
          {"/panel/WpnStatus/color", kGreen},
          {"/panel/MarineName", "0 (HF)  [Kills: 0]"}}},
        {"a heavy flamer on 2 points",
         flamer(12, 1) + ap1 + "set marCP 1\n",
         {{"/panel/kinter/enabled", true}}},
        {"a heavy flamer after a shot",
         flamer(11, 1),
         {{"/panel/btnAuxWeapon/enabled", true}, {"/panel/WpnStatus/caption", "11 + 1 RELOAD"}}},
        {"a heavy flamer with no reload left",
         flamer(5, 0),
         {{"/panel/btnAuxWeapon/enabled", false}, {"/panel/WpnStatus/caption", "5 + 0 RELOAD"}}},
        {"an empty heavy flamer",
         flamer(0, 0) + field("marine", 0, "weaponState", kWeaponJammed),
         {{"/panel/kinter/enabled", false},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/WpnStatus/caption", "FLAMER EMPTY"},
          {"/panel/WpnStatus/color", kRed}}},
        {"a heavy flamer laying its chain",
         flamer(11, 1) + "set Targeting 3\n",
         {{"/panel/kinter/enabled", true},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/Control/0/enabled", false}}},
        {"a storm kinter ready",
         "",
         {{"/panel/btnAuxWeapon/enabled", true},
          {"/panel/WpnStatus/caption", " "},
          {"/panel/WpnStatus/color", kGreen}}},
        {"a storm kinter on overwatch",
         weapon(kWeaponKinter, kWeaponOverwatch),
         {{"/panel/kinter/enabled", true},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/btnAuxWeapon/caption", "Overwatch"},
          {"/panel/WpnStatus/caption", "OVERWATCH"},
          {"/panel/WpnStatus/color", kBlue}}},
        {"a jammed storm kinter",
         weapon(kWeaponKinter, kWeaponJammed) + ap1,
         {{"/panel/kinter/enabled", false},
          {"/panel/MFire_Button/enabled", false},
          {"/panel/btnAuxWeapon/enabled", true},
          {"/panel/btnAuxWeapon/caption", "Clear Jam"},
          {"/panel/WpnStatus/caption", "KINTER JAMMED"},
          {"/panel/WpnStatus/color", kRed}}},
        {"a jammed assault cannon on 1 AP",
         weapon(kWeaponCannon, kWeaponJammed) + ap1,
         {{"/panel/kinter/caption", "Assault Cannon"},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/btnAuxWeapon/caption", "Clear Jam"},
          {"/panel/WpnStatus/caption", "CANNON JAMMED"},
          {"/panel/MarineName", "0 (AC)  [Kills: 0]"}}},
        {"a sergeant facing a Skarrid",
         skarridAhead + field("marine", 0, "closeCombat", kPowerSword),
         {{"/panel/Assault/enabled", true}, {"/panel/Assault/caption", "Power Sword"}}},
        {"a trooper facing a closed door",
         doorAt(10, 9, kDoorClosed),
         {{"/panel/Assault/enabled", true}, {"/panel/Assault/caption", "Power Fist"}}},
        {"facing a blip", alienAt("blip", 0, 10, 9), {{"/panel/Assault/enabled", false}}},
        {"a Skarrid beside", alienAt("skarrid", 0, 11, 10), {{"/panel/Assault/enabled", false}}},
        {"carrying the toxins",
         skarridAhead + doorAt(11, 9, kDoorClosed) + field("marine", 0, "cargo", kObjectToxins),
         {{"/panel/kinter/enabled", false},
          {"/panel/MFire_Button/enabled", false},
          {"/panel/Assault/enabled", false},
          {"/panel/Doorbutton/enabled", false},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/Control/0/enabled", true},
          {"/panel/AboutFaceBtn/enabled", true}}},
        {"several targets ringed",
         skarridAhead + "set Targeting 1\n",
         {{"/panel/Control/0/enabled", false},
          {"/panel/Control/4/enabled", false},
          {"/panel/AboutFaceBtn/enabled", false},
          {"/panel/MFire_Button/enabled", false},
          {"/panel/Assault/enabled", false},
          {"/panel/btnAuxWeapon/enabled", false},
          {"/panel/TurnButton/enabled", false},
          {"/panel/Nextmarine/enabled", false},
          {"/panel/MissStatbtn/enabled", false},
          {"/panel/cmdMOK/enabled", false},
          {"/panel/kinter/enabled", true}}},
        {"the overkill pick",
         "set Targeting 2\n",
         {{"/panel/Control/0/enabled", false},
          {"/panel/kinter/enabled", true},
          {"/panel/btnAuxWeapon/enabled", true}}},
        {"a flame chain being laid before a door: its points stay for the chain",
         doorAt(10, 9, kDoorClosed) + weapon(kWeaponFlamer, kWeaponReady) + "set Targeting 3\n",
         {{"/panel/Doorbutton/enabled", false},
          {"/panel/kinter/enabled", true},
          {"/panel/Control/0/enabled", false}}},
        {"an undo snapshot held", "call SaveUndo\n", {{"/panel/btnUndo/enabled", true}}},
        {"no undo snapshot", "", {{"/panel/btnUndo/enabled", false}}},
        {"the Skarrid phase",
         "set MarinePhase 0\n",
         {{"/panel/Control/0/enabled", false},
          {"/panel/AboutFaceBtn/enabled", false},
          {"/panel/kinter/enabled", false},
          {"/panel/TurnButton/enabled", false},
          {"/panel/btnUndo/enabled", false}}},
        // The mission-object button.
        {"KESH 3: on the data unit with 1 point",
         inMission(1, 3) + ap1 + setCell(10, 10, kLayerObject, kObjectDataUnit),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Get MOK"}}},
        {"KESH 3: the carrier has no object action",
         inMission(1, 3) + field("marine", 0, "cargo", kObjectDataUnit) + marineAt(1, 11, 11),
         {{"/panel/cmdMOK/visible", false}}},
        {"KESH 3: a neighbour carries the data unit",
         inMission(1, 3) + marineAt(1, 11, 11) + field("marine", 1, "cargo", kObjectDataUnit),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Take MOK"}}},
        {"KESH 3: no points left",
         inMission(1, 3) + field("marine", 0, "AP", 0) +
             setCell(10, 10, kLayerObject, kObjectDataUnit),
         {{"/panel/cmdMOK/visible", false}}},
        {"VALDREN 6: dropping the toxins on 1 point",
         inMission(3, 6) + ap1 + field("marine", 0, "cargo", kObjectToxins),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Drop Toxins"}}},
        {"VALDREN 6: picking up needs 2 points",
         inMission(3, 6) + ap1 + setCell(10, 10, kLayerObject, kObjectToxins),
         {{"/panel/cmdMOK/visible", false}}},
        {"VALDREN 6: picking up",
         inMission(3, 6) + setCell(10, 10, kLayerObject, kObjectToxins),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Get Toxins"}}},
        {"VALDREN 6: no second load on one cell",
         inMission(3, 6) + field("marine", 0, "cargo", kObjectToxins) +
             setCell(10, 10, kLayerObject, kObjectToxins),
         {{"/panel/cmdMOK/visible", false}}},
        {"VALDREN 6: before an air pump",
         inMission(3, 6) + field("marine", 0, "cargo", kObjectToxins) +
             setCell(10, 9, kLayerOccupant, kOccupantPump1),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Attach"}}},
        {"TORVAK 1: the console before a wall",
         inMission(2, 1) + setCell(10, 10, kLayerObject, kObjectConsole) + wallAt(10, 9),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Open"}}},
        {"VALDREN 3: the console with 3 points",
         inMission(3, 3) + setCell(10, 10, kLayerObject, kObjectConsole) + wallAt(10, 9) +
             field("marine", 0, "AP", 3),
         {{"/panel/cmdMOK/visible", false}}},
        {"VALDREN 4: the control computer ahead",
         inMission(3, 4) + setCell(10, 9, kLayerOccupant, kOccupantComputer1 + 1),
         {{"/panel/cmdMOK/visible", true}, {"/panel/cmdMOK/caption", "Use Console"}}},
        {"a mission without objects",
         inMission(1, 1) + setCell(10, 10, kLayerObject, 27),
         {{"/panel/cmdMOK/visible", false}}},
    };
}

// Every row runs its own script on the same temp folder and ends with SetButtons, so the whole
// panel is recomputed before the check.
TEST(ControlPanel, EachSituationShowsItsButtonsAndCaptions) {
    TempDir dir;
    for (const PanelCase& c : panelCases()) {
        // Only the Skarrid-phase row sets its own phase. Every other row gets phase 1 added before
        // its lines.
        const bool phaseSet = c.lines.find("set MarinePhase") != std::string::npos;
        runAndExpect(openBoard(dir) + marineAt(0, 10, 10) +
                         (phaseSet ? "" : "set MarinePhase 1\n") + c.lines + "call SetButtons\n",
                     c.expected, c.what);
    }
}

// Calling the single setters one after another, without SetButtons, must still set the door
// caption, the About Face button and the weapon label for an open door in front.
TEST(ControlPanel, TheSingleElementsCanBeRecomputedAlone) {
    TempDir dir;
    runAndExpect(openBoard(dir) + marineAt(0, 10, 10) + doorAt(10, 9, kDoorOpen) +
                     "set MarinePhase 1\ncall Set_Door_Button\ncall Set_Controls\n"
                     "call Set_AF_Button\ncall Set_Aux_W_Button\n",
                 {{"/panel/Doorbutton/caption", "Close Door"},
                  {"/panel/Doorbutton/enabled", true},
                  {"/panel/AboutFaceBtn/enabled", true},
                  {"/panel/WpnStatus/caption", " "}},
                 "one by one");
}

}  // namespace
}  // namespace vaskorr
