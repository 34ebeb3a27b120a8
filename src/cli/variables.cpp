// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/variables.h"

#include <array>

namespace vaskorr::cli {
namespace {

// In the order the dump prints them.
const ScalarVar kScalars[] = {
    {"minXused", partField<&GameState::board, &Board::minX>()},
    {"maxXused", partField<&GameState::board, &Board::maxX>()},
    {"minYused", partField<&GameState::board, &Board::minY>()},
    {"maxYused", partField<&GameState::board, &Board::maxY>()},
    {"CenterX", partField<&GameState::view, &ViewState::centerX>()},
    {"CenterY", partField<&GameState::view, &ViewState::centerY>()},
    {"scrollX", partField<&GameState::view, &ViewState::scrollX>()},
    {"scrollY", partField<&GameState::view, &ViewState::scrollY>()},
    {"scrollFlag", partField<&GameState::view, &ViewState::scrollPending>()},
    {"MarinePhase", partField<&GameState::turn, &TurnState::marinePhase>()},
    {"PlacingMarines", partField<&GameState::turn, &TurnState::placingMarines>()},
    {"mIdx", partField<&GameState::turn, &TurnState::selectedMarine>()},
    {"marCP", partField<&GameState::turn, &TurnState::commandPoints>()},
    {"TurnCount", partField<&GameState::turn, &TurnState::turnCount>()},
    {"APcost", partField<&GameState::turn, &TurnState::stepCost>()},
    {"moveNfire", partField<&GameState::turn, &TurnState::moveAndFire>()},
    {"Targeting", partField<&GameState::turn, &TurnState::targeting>()},
    {"TargetPicked", partField<&GameState::turn, &TurnState::targetPicked>()},
    {"SusFireBonus", partField<&GameState::turn, &TurnState::sustainedFireBonus>()},
    {"old_x", partField<&GameState::turn, &TurnState::lastTargetX>()},
    {"old_y", partField<&GameState::turn, &TurnState::lastTargetY>()},
    {"ox", &WorkingVars::ox},
    {"oy", &WorkingVars::oy},
    {"tx", &WorkingVars::tx},
    {"ty", &WorkingVars::ty},
    {"nsx", &WorkingVars::nsx},
    {"nsy", &WorkingVars::nsy},
    {"X", &WorkingVars::X},
    {"Y", &WorkingVars::Y},
    {"i", &WorkingVars::i},
    {"tmpMidx", &WorkingVars::tmpMidx},
    {"CurrClosestMarine", &WorkingVars::CurrClosestMarine},
    {"AssX", &WorkingVars::AssX},
    {"AssY", &WorkingVars::AssY},
    {"AssTX", &WorkingVars::AssTX},
    {"AssTY", &WorkingVars::AssTY},
    {"AssResult", &WorkingVars::AssResult},
    {"xpos", &WorkingVars::xpos},
    {"ypos", &WorkingVars::ypos},
    {"blipcount", &WorkingVars::blipcount},
    {"rc", &WorkingVars::rc},
    {"HeldMarine", &WorkingVars::HeldMarine},
    {"HeldMarineX", &WorkingVars::HeldMarineX},
    {"HeldMarineY", &WorkingVars::HeldMarineY},
    {"Campaign", partField<&GameState::mission, &MissionSetup::campaign>()},
    {"Mission", partField<&GameState::mission, &MissionSetup::number>()},
    {"WinCount", partField<&GameState::progress, &MissionProgress::winCount>()},
    {"AllDead", partField<&GameState::progress, &MissionProgress::squadLost>()},
    {"KillCount", partField<&GameState::progress, &MissionProgress::killCount>()},
    {"CargoDoorsOpen", partField<&GameState::progress, &MissionProgress::cargoDoorsOpen>()},
    {"RemainingBulkheads", partField<&GameState::progress, &MissionProgress::remainingBulkheads>()},
    {"mw1", partField<&GameState::progress, &MissionProgress::counterA>()},
    {"mw2", partField<&GameState::progress, &MissionProgress::counterB>()},
    {"TargetFlamer", partField<&GameState::mission, &MissionSetup::flamersAreTargets>()},
    {"TargetObject", partField<&GameState::mission, &MissionSetup::targetObject>()},
    {"targetX", partField<&GameState::board, &Board::targetX>()},
    {"targetY", partField<&GameState::board, &Board::targetY>()},
    {"OverFear", partField<&GameState::mission, &MissionSetup::overwatchFear>()},
    {"OneBlipPerEntry", partField<&GameState::mission, &MissionSetup::oneBlipPerEntry>()},
    {"BlipsPerTurnModifier", partField<&GameState::options, &PlayerOptions::blipsPerTurnModifier>()},
    {"BlipsPerTurn", partField<&GameState::mission, &MissionSetup::blipsPerTurn>()},
    {"BlipsPerTurn2", partField<&GameState::mission, &MissionSetup::laterBlipsPerTurn>()},
    {"ChangeBlipsTurn", partField<&GameState::mission, &MissionSetup::blipRateChangeTurn>()},
    {"StopBlipsTurn", partField<&GameState::mission, &MissionSetup::blipsStopTurn>()},
    {"stats_Shots", partField<&GameState::stats, &Statistics::shots>()},
    {"stats_Hits", partField<&GameState::stats, &Statistics::hits>()},
    {"stats_Losses", partField<&GameState::stats, &Statistics::losses>()},
    {"stats_MarineCount", partField<&GameState::stats, &Statistics::marineCount>()},
    {"undoFlag", partField<&GameState::undo, &UndoRecord::held>()},
    {"undoFacing", partField<&GameState::undo, &UndoRecord::facing>()},
    {"undoX", partField<&GameState::undo, &UndoRecord::x>()},
    {"undoY", partField<&GameState::undo, &UndoRecord::y>()},
    {"undoAP", partField<&GameState::undo, &UndoRecord::actionPoints>()},
    {"undoCP", partField<&GameState::undo, &UndoRecord::commandPoints>()},
    {"undoStatus", partField<&GameState::undo, &UndoRecord::weaponState>()},
    {"undoAmmo", partField<&GameState::undo, &UndoRecord::ammo>()},
    {"undoReloads", partField<&GameState::undo, &UndoRecord::reloads>()},
    {"undoTarget", partField<&GameState::undo, &UndoRecord::target>()},
    {"undoCargo", partField<&GameState::undo, &UndoRecord::cargo>()},
    {"undoLocTarget", partField<&GameState::undo, &UndoRecord::objectUnder>()},
    {"mokX", partField<&GameState::board, &Board::objectX>()},
    {"mokY", partField<&GameState::board, &Board::objectY>()},
    {"mokState", partField<&GameState::board, &Board::objectState>()},
};

// The marine's integer fields, in dump order, under the names the dump and the set command use.
// `marinesJson` inserts the marine's name just before the entry called "kills", so renaming or
// removing that entry moves the name or drops it from the dump. Adding a field here is enough for
// it to be dumped and settable by name, provided it is an i16 member of `MarineRecord`.
const FieldVar<MarineRecord> kMarineFields[] = {
    {"onBoard", &MarineRecord::onBoard},
    {"facing", &MarineRecord::facing},
    {"x", &MarineRecord::x},
    {"y", &MarineRecord::y},
    {"AP", &MarineRecord::actionPoints},
    {"weapons", &MarineRecord::weapons},
    {"closeCombat", &MarineRecord::closeCombat},
    {"weaponState", &MarineRecord::weaponState},
    {"ammo", &MarineRecord::ammo},
    {"reloads", &MarineRecord::reloads},
    {"kills", &MarineRecord::kills},
    {"target", &MarineRecord::target},
    {"cargo", &MarineRecord::cargo},
};

// The Skarrid fields, in dump order. `recordJson` writes the keys in this order, and `findField`
// looks a name up by exact match, so these names are also what a script must spell to set a field.
const FieldVar<SkarridRecord> kSkarridFields[] = {
    {"state", &SkarridRecord::state}, {"facing", &SkarridRecord::facing},
    {"x", &SkarridRecord::x},         {"y", &SkarridRecord::y},
    {"hold", &SkarridRecord::hold},   {"distance", &SkarridRecord::distance},
    {"moved", &SkarridRecord::moved}, {"frame", &SkarridRecord::frame},
};

// The blip fields, in dump order. This order is not the Skarrid one (moved comes before distance
// here), so the two kinds of record dump their shared keys in different orders.
const FieldVar<BlipRecord> kBlipFields[] = {
    {"state", &BlipRecord::state}, {"x", &BlipRecord::x},
    {"y", &BlipRecord::y},         {"count", &BlipRecord::count},
    {"hold", &BlipRecord::hold},   {"delay", &BlipRecord::delay},
    {"moved", &BlipRecord::moved}, {"distance", &BlipRecord::distance},
    {"frame", &BlipRecord::frame},
};

}  // namespace

// The span views the static table, so it stays valid for the whole program. Its order is the order
// `varsJson` writes the scalars.
std::span<const ScalarVar> scalarVars() {
    return kScalars;
}

// A linear scan with exact, case-sensitive comparison, so "X" names the working variable and "x"
// finds nothing here. An unknown name gives nullptr, which the caller must check before use.
const ScalarVar* findScalar(std::string_view name) {
    for (const auto& v : kScalars)
        if (name == v.name) return &v;
    return nullptr;
}

// The span views the static table and stays valid for the program's life, in dump order.
std::span<const FieldVar<MarineRecord>> marineFields() {
    return kMarineFields;
}
// The span views the static table and stays valid for the program's life, in dump order.
std::span<const FieldVar<SkarridRecord>> skarridFields() {
    return kSkarridFields;
}
// The span views the static table and stays valid for the program's life, in dump order.
std::span<const FieldVar<BlipRecord>> blipFields() {
    return kBlipFields;
}

}  // namespace vaskorr::cli
