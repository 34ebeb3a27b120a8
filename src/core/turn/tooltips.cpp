// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn/tooltips.h"

#include <array>
#include <string_view>
#include <vector>

#include "board/control_panel.h"
#include "state/map_access.h"
#include "state/text.h"
#include "turn/controls.h"

namespace vaskorr {
namespace {

// What each button does, in the order of `Button`.
constexpr std::array<std::string_view, kButtonCount> kActions = {{
    "end the marines' phase (or begin the mission once the squads are placed)",
    "select the next marine; one who has moved gives up his unused action points",
    "show the objective and how it stands",
    "handle the mission's object",
    "open or close the door in front",
    "fire at a target in sight",
    "arm a free shot for the next step or turn",
    "close assault on what stands in front",
    "turn round on the spot",
    "overwatch, clear a jam or reload",
    "take back the last step or turn",
}};

// A negative cost gives an empty string, which addSentence drops, so the tip then says nothing
// about cost. For example, 1 gives "Costs 1 point (...)." and 3 gives "Costs 3 points (...).".
std::string pointsText(int cost) {
    if (cost < 0) return {};
    if (cost == 0) return "Costs nothing.";
    std::string text = "Costs ";
    text += std::to_string(cost);
    text += cost == 1 ? " point" : " points";
    text += " (action points first, then command points).";
    return text;
}

// An empty sentence adds nothing, and a space goes in only between two sentences, so the text
// never gains a leading or doubled space.
void addSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!text.empty()) text += ' ';
    text += sentence;
}

// "1 shot", "12 shots".
std::string countText(int n, const char* word) {
    // Only a count of exactly 1 stays singular, so 0 gives "0 shots".
    std::string text = std::to_string(n);
    text += ' ';
    text += word;
    if (n != 1) text += 's';
    return text;
}

// The flamer bit is tested first, so a record with both bits reads as a heavy flamer. A record
// with neither reads as a storm kinter.
const char* weaponName(const MarineRecord& m) {
    if (m.weapons & kWeaponFlamer) return "heavy flamer";
    if (m.weapons & kWeaponCannon) return "assault cannon";
    return "storm kinter";
}

// The shot count is shown only for the flamer or the cannon, and reloads only for the flamer. For
// example: "Marine X: 4 action points, heavy flamer (6 shots, 1 reload), on overwatch". Weapon
// state and cargo are each compared for equality, so at most one of each is added.
std::string marineTip(const MarineRecord& m) {
    std::string text = "Marine ";
    text += m.name;
    text += ": ";
    text += std::to_string(m.actionPoints);
    text += " action points, ";
    text += weaponName(m);
    if (m.weapons & (kWeaponFlamer | kWeaponCannon)) {
        text += " (";
        text += countText(m.ammo, "shot");
        if (m.weapons & kWeaponFlamer) {
            text += ", ";
            text += countText(m.reloads, "reload");
        }
        text += ")";
    }
    if (m.weaponState == kWeaponOverwatch) text += ", on overwatch";
    if (m.weaponState == kWeaponJammed) text += ", gun jammed";
    if (m.cargo == kObjectDataUnit) text += ", carrying the data unit";
    if (m.cargo == kObjectArchive) text += ", carrying the archive";
    if (m.cargo == kObjectToxins) text += ", carrying the toxins";
    return text;
}

// A marine occupant whose record marineAt does not find gives an empty tip. The const_cast only
// lets the state be passed to marineAt, and the record it returns is only read here.
std::string occupantTip(const GameState& s, int x, int y) {
    const i16 kind = occupantAt(s, x, y);
    if (kind == kOccupantMarine) {
        if (const MarineRecord* m = marineAt(const_cast<GameState&>(s), x, y)) return marineTip(*m);
        return {};
    }
    if (kind == kOccupantSkarrid) return "Skarrid";
    if (kind == kOccupantBlip) return "Blip: an unknown contact";
    if (kind == kOccupantRemains) return "Remains";
    if (isControlComputer(kind)) return "Control computer";
    if (isAirPump(kind)) return "Air pump";
    return {};
}

// The four pod corners share one text, and any object value not listed gives an empty tip.
std::string objectTip(const GameState& s, int x, int y) {
    switch (s.board.map.at(x, y, kLayerObject)) {
        case kObjectDataUnit: return "The data unit";
        case kObjectDamping: return "Damping controls";
        case kObjectArchive: return "The archive";
        case kObjectToxins: return "The toxins";
        case kObjectConsole: return "Computer console";
        case kObjectPodNW:
        case kObjectPodNE:
        case kObjectPodSE:
        case kObjectPodSW: return "Cryogenic pod";
        case kObjectBlood: return "A fallen marine";
        default: return {};
    }
}

// A marker value from 1 up to kMarkerEntryLast counts as a bulkhead. That changes only the open
// text, so closed and broken doors read the same either way.
std::string doorTip(const GameState& s, int x, int y) {
    const bool bulkhead = s.board.map.at(x, y, kLayerMarker) >= 1 &&
                          s.board.map.at(x, y, kLayerMarker) <= kMarkerEntryLast;
    switch (doorStateAt(s, x, y)) {
        case kDoorClosed: return "Closed door";
        case kDoorOpen: return bulkhead ? "Open bulkhead" : "Open door";
        case kDoorDestroyed: return "Broken door";
        default: return {};
    }
}

std::string markerTip(const GameState& s, int x, int y) {
    const i16 marker = s.board.map.at(x, y, kLayerMarker);
    // Entry markers form a range, so every value from kMarkerEntry to kMarkerEntryLast reads as
    // one entry point.
    if (marker >= kMarkerEntry && marker <= kMarkerEntryLast) return "Entry point";
    if (marker == kMarkerExit) return "Exit";
    // Start squares are named only while marines are being placed. After that the tip no longer
    // mentions them.
    if (s.turn.placingMarines && (marker == kMarkerStartSquad1 || marker == kMarkerStartSquad2))
        return "Start square";
    return {};
}

// Both fresh values give the same text, and only the two burning values tell how long the fire
// lasts.
std::string fireTip(const GameState& s, int x, int y) {
    const i16 fire = s.board.map.at(x, y, kLayerFire);
    switch (fire) {
        case kFireBurning1: return "Fire: dies out at the end of this phase";
        case kFireBurning2: return "Fire: two phases left";
        case kFireFresh1:
        case kFireFresh2: return "Flame laid, not yet lit";
        default: return {};
    }
}

}  // namespace

// The tip is built from the caption, the action from kActions, the cost, the key and, for Fire,
// the reason. For example: "<caption>: fire at a target in sight. Costs 1 point (...). Key <k>."
std::string buttonTip(const Game& g, Button b) {
    const ButtonState& button = g.panel[b];
    const ButtonControl& control = buttonControl(b);
    std::string text = button.caption;
    text += ": ";
    // kActions is indexed by the Button value, so its entries must keep the enum's order.
    text += kActions[static_cast<std::size_t>(b)];
    text += '.';
    addSentence(text, pointsText(buttonCost(g, b)));
    if (!control.shortcut.empty()) addSentence(text, concat("Key ", control.shortcut, "."));
    // Only the Fire button gets a reason, and an empty reason adds nothing.
    if (b == Button::Fire) addSentence(text, whyFireIsOff(g));
    return text;
}

// Cells off the grid or outside the used area give an empty tip, just as cells with nothing to
// report do.
std::string cellTip(const GameState& s, int x, int y) {
    if (!onGrid(x, y) || !inUsedArea(s, x, y)) return {};
    std::vector<std::string> parts;
    // Each part is taken by value so it can be moved into parts. The fixed order (occupant, door,
    // object, marker, fire) sets the order of the lines.
    for (std::string part : {occupantTip(s, x, y), doorTip(s, x, y), objectTip(s, x, y),
                             markerTip(s, x, y), fireTip(s, x, y)})
        if (!part.empty()) parts.push_back(std::move(part));
    std::string text;
    // Parts are joined by newlines, and empty ones were already dropped, so the tip never has a
    // blank line.
    for (const std::string& part : parts) {
        if (!text.empty()) text += '\n';
        text += part;
    }
    return text;
}

}  // namespace vaskorr
