// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel's weapon elements: fire, move-and-fire, close assault, and the auxiliary
// button with the weapon status label.
#include <string>

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/steps.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

// Status colours: green for a ready or loaded weapon, blue for overwatch, red for a jam or an
// empty flamer.
constexpr Rgb kStatusGreen{0, 255, 0};
constexpr Rgb kStatusBlue{0, 0, 255};
constexpr Rgb kStatusRed{255, 0, 0};

bool hasGun(const MarineRecord& m) {
    return (m.weapons & (kWeaponKinter | kWeaponCannon)) != 0;
}

bool carriesToxins(const MarineRecord& m) {
    return m.cargo == kObjectToxins;
}

// The marine whose actions the panel offers; nullptr when the selection names no record.
const MarineRecord* marineOnPanel(const Game& g) {
    return selectedMarine(g.s);
}

void setStatus(Game& g, std::string text, Rgb color) {
    g.panel.weaponStatus = std::move(text);
    g.panel.weaponStatusColor = color;
}

// The auxiliary action of a gun by its state; -1 when none is open to it.
int gunAuxCost(Game& g, const MarineRecord& m) {
    // The caption defaults to Overwatch and only a jam changes it, so a marine already on
    // overwatch sees that caption with no action open.
    ButtonState& button = g.panel[Button::AuxWeapon];
    button.caption = "Overwatch";
    switch (m.weaponState) {
        case kWeaponReady:
            // A single space gives a blank status while the gun is ready.
            setStatus(g, " ", kStatusGreen);
            return kOverwatchCost;
        case kWeaponOverwatch:
            setStatus(g, "OVERWATCH", kStatusBlue);
            return -1;
        case kWeaponJammed: {
            button.caption = "Clear Jam";
            // A marine with both gun flags counts as carrying the kinter here.
            const bool kinter = (m.weapons & kWeaponKinter) != 0;
            setStatus(g, kinter ? "KINTER JAMMED" : "CANNON JAMMED", kStatusRed);
            return kinter ? kKinterClearJamCost : kCannonClearJamCost;
        }
        default:
            return -1;
    }
}

// The reload of a heavy flamer; -1 when the load is full, no reload is left or a chain is laid.
int flamerAuxCost(Game& g, const MarineRecord& m) {
    g.panel[Button::AuxWeapon].caption = "Reload";
    if (m.ammo == 0 && m.reloads == 0) {
        setStatus(g, "FLAMER EMPTY", kStatusRed);
    } else {
        // Three shots in the load and one reload read "3 + 1 RELOAD".
        setStatus(g, std::to_string(m.ammo) + " + " + std::to_string(m.reloads) + " RELOAD",
                  kStatusGreen);
    }
    // No reload while the load is full (kFlamerAmmo), when none is left, or while a flame chain is
    // being laid.
    bool closed = m.ammo == kFlamerAmmo || m.reloads < 1 || g.s.turn.targeting == kLayingFlameChain;
    return closed ? -1 : kReloadCost;
}

// The fire button's caption for the marine's ranged weapon (the last flag present names it);
// nullptr for a marine without one.
const char* fireCaption(int weapons) {
    // Later flags override earlier ones, so a flamer wins over a cannon and a cannon over a
    // kinter.
    const char* caption = nullptr;
    if (weapons & kWeaponKinter) caption = "Storm Kinter";
    if (weapons & kWeaponCannon) caption = "Assault Cannon";
    if (weapons & kWeaponFlamer) caption = "Heavy Flamer";
    return caption;
}

}  // namespace

std::string fireBlocker(const GameState& s) {
    // The checks run in this order and the first one that fails names the reason; an empty string
    // means the marine may fire, at the flamer's shot cost or at the gun's.
    const MarineRecord* m = selectedMarine(s);
    if (!m) return "No marine selected";
    if (!fireCaption(m->weapons)) return "This marine has no ranged weapon";
    if (s.turn.placingMarines) return "Not while the squads are placed";
    if (carriesToxins(*m)) return "Not while carrying the toxins";
    if (m->weaponState == kWeaponJammed) return "The gun is jammed: clear the jam first";
    const int cost = (m->weapons & kWeaponFlamer) ? kFlamerShotCost : kGunShotCost;
    if (!canAfford(s, cost)) return "Not enough points";
    return {};
}

void offerFire(Game& g) {
    ButtonState& button = g.panel[Button::Fire];
    // Disabled first; a marine without a ranged weapon leaves the caption as it was.
    button.enabled = false;
    const MarineRecord* m = marineOnPanel(g);
    if (!m) return;
    const char* caption = fireCaption(m->weapons);
    if (!caption) return;
    button.caption = caption;
    button.enabled = fireBlocker(g.s).empty();
}

void offerMoveAndFire(Game& g) {
    const MarineRecord* m = marineOnPanel(g);
    const GameState& s = g.s;
    // Only gun carriers qualify, not flamers; it also needs at least one point and no targeting of
    // any kind in progress.
    g.panel[Button::MoveAndFire].enabled = m && !s.turn.placingMarines && !carriesToxins(*m) &&
                                           s.turn.targeting == kNotTargeting && canAfford(s, 1) &&
                                           hasGun(*m) && m->weaponState != kWeaponJammed;
}

void offerAssault(Game& g) {
    ButtonState& button = g.panel[Button::Assault];
    button.enabled = false;
    const MarineRecord* m = marineOnPanel(g);
    if (!m) return;
    const GameState& s = g.s;
    button.caption = m->closeCombat == kPowerSword ? "Power Sword" : "Power Fist";
    const int fx = frontX(m->x, m->facing), fy = frontY(m->y, m->facing);
    // A closed door or a Skarrid in the cell in front is the only target of a close assault.
    const bool foe =
        doorStateAt(s, fx, fy) == kDoorClosed || occupantAt(s, fx, fy) == kOccupantSkarrid;
    button.enabled = foe && !s.turn.placingMarines && !carriesToxins(*m) &&
                     s.turn.targeting == kNotTargeting && canAfford(s, kAssaultCost);
}

void offerAuxWeapon(Game& g) {
    ButtonState& button = g.panel[Button::AuxWeapon];
    button.enabled = false;
    const MarineRecord* m = marineOnPanel(g);
    if (!m) return;
    int cost = -1;
    // A gun takes precedence over a flamer; either helper also sets the status label, even when
    // the button ends up disabled.
    if (hasGun(*m))
        cost = gunAuxCost(g, *m);
    else if (m->weapons & kWeaponFlamer)
        cost = flamerAuxCost(g, *m);
    const GameState& s = g.s;
    // Unlike move-and-fire, only target picking blocks it; a cost of -1 from the helpers means no
    // action is open.
    button.enabled = cost >= 0 && !s.turn.placingMarines && !carriesToxins(*m) &&
                     canAfford(s, cost) && s.turn.targeting != kPickingTarget;
}

}  // namespace vaskorr
