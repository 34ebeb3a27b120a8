#include "cli/variables.h"

#include <array>

namespace vaskorr::cli {
namespace {

// In the order the dump prints them.
const ScalarVar kScalars[] = {
    {"minXused", &GameState::minXused},
    {"maxXused", &GameState::maxXused},
    {"minYused", &GameState::minYused},
    {"maxYused", &GameState::maxYused},
    {"CenterX", &GameState::CenterX},
    {"CenterY", &GameState::CenterY},
    {"scrollX", &GameState::scrollX},
    {"scrollY", &GameState::scrollY},
    {"scrollFlag", &GameState::scrollFlag},
    {"MarinePhase", &GameState::MarinePhase},
    {"PlacingMarines", &GameState::PlacingMarines},
    {"mIdx", &GameState::mIdx},
    {"marCP", &GameState::marCP},
    {"TurnCount", &GameState::TurnCount},
    {"APcost", &GameState::APcost},
    {"moveNfire", &GameState::moveNfire},
    {"Targeting", &GameState::Targeting},
    {"TargetPicked", &GameState::TargetPicked},
    {"SusFireBonus", &GameState::SusFireBonus},
    {"old_x", &GameState::old_x},
    {"old_y", &GameState::old_y},
    {"ox", &GameState::ox},
    {"oy", &GameState::oy},
    {"tx", &GameState::tx},
    {"ty", &GameState::ty},
    {"nsx", &GameState::nsx},
    {"nsy", &GameState::nsy},
    {"X", &GameState::X},
    {"Y", &GameState::Y},
    {"i", &GameState::i},
    {"tmpMidx", &GameState::tmpMidx},
    {"CurrClosestMarine", &GameState::CurrClosestMarine},
    {"AssX", &GameState::AssX},
    {"AssY", &GameState::AssY},
    {"AssTX", &GameState::AssTX},
    {"AssTY", &GameState::AssTY},
    {"AssResult", &GameState::AssResult},
    {"xpos", &GameState::xpos},
    {"ypos", &GameState::ypos},
    {"blipcount", &GameState::blipcount},
    {"rc", &GameState::rc},
    {"HeldMarine", &GameState::HeldMarine},
    {"HeldMarineX", &GameState::HeldMarineX},
    {"HeldMarineY", &GameState::HeldMarineY},
    {"Campaign", &GameState::Campaign},
    {"Mission", &GameState::Mission},
    {"WinCount", &GameState::WinCount},
    {"AllDead", &GameState::AllDead},
    {"KillCount", &GameState::KillCount},
    {"CargoDoorsOpen", &GameState::CargoDoorsOpen},
    {"RemainingBulkheads", &GameState::RemainingBulkheads},
    {"mw1", &GameState::mw1},
    {"mw2", &GameState::mw2},
    {"TargetFlamer", &GameState::TargetFlamer},
    {"TargetObject", &GameState::TargetObject},
    {"targetX", &GameState::targetX},
    {"targetY", &GameState::targetY},
    {"OverFear", &GameState::OverFear},
    {"OneBlipPerEntry", &GameState::OneBlipPerEntry},
    {"BlipsPerTurnModifier", &GameState::BlipsPerTurnModifier},
    {"BlipsPerTurn", &GameState::BlipsPerTurn},
    {"BlipsPerTurn2", &GameState::BlipsPerTurn2},
    {"ChangeBlipsTurn", &GameState::ChangeBlipsTurn},
    {"StopBlipsTurn", &GameState::StopBlipsTurn},
    {"stats_Shots", &GameState::stats_Shots},
    {"stats_Hits", &GameState::stats_Hits},
    {"stats_Losses", &GameState::stats_Losses},
    {"stats_MarineCount", &GameState::stats_MarineCount},
    {"undoFlag", &GameState::undoFlag},
    {"undoFacing", &GameState::undoFacing},
    {"undoX", &GameState::undoX},
    {"undoY", &GameState::undoY},
    {"undoAP", &GameState::undoAP},
    {"undoCP", &GameState::undoCP},
    {"undoStatus", &GameState::undoStatus},
    {"undoAmmo", &GameState::undoAmmo},
    {"undoReloads", &GameState::undoReloads},
    {"undoTarget", &GameState::undoTarget},
    {"undoCargo", &GameState::undoCargo},
    {"undoLocTarget", &GameState::undoLocTarget},
    {"mokX", &GameState::mokX},
    {"mokY", &GameState::mokY},
    {"mokState", &GameState::mokState},
};

const FieldVar<MarineRecord> kMarineFields[] = {
    {"onBoard", &MarineRecord::onBoard},
    {"facing", &MarineRecord::facing},
    {"x", &MarineRecord::x},
    {"y", &MarineRecord::y},
    {"AP", &MarineRecord::AP},
    {"weapons", &MarineRecord::weapons},
    {"closeCombat", &MarineRecord::closeCombat},
    {"weaponState", &MarineRecord::weaponState},
    {"ammo", &MarineRecord::ammo},
    {"reloads", &MarineRecord::reloads},
    {"kills", &MarineRecord::kills},
    {"target", &MarineRecord::target},
    {"cargo", &MarineRecord::cargo},
};

const FieldVar<SkarridRecord> kSkarridFields[] = {
    {"state", &SkarridRecord::state}, {"facing", &SkarridRecord::facing},
    {"x", &SkarridRecord::x},         {"y", &SkarridRecord::y},
    {"hold", &SkarridRecord::hold},   {"distance", &SkarridRecord::distance},
    {"moved", &SkarridRecord::moved}, {"frame", &SkarridRecord::frame},
};

const FieldVar<BlipRecord> kBlipFields[] = {
    {"state", &BlipRecord::state}, {"x", &BlipRecord::x},
    {"y", &BlipRecord::y},         {"count", &BlipRecord::count},
    {"hold", &BlipRecord::hold},   {"delay", &BlipRecord::delay},
    {"moved", &BlipRecord::moved}, {"distance", &BlipRecord::distance},
    {"frame", &BlipRecord::frame},
};

}  // namespace

std::span<const ScalarVar> scalarVars() {
    return kScalars;
}

const ScalarVar* findScalar(std::string_view name) {
    for (const auto& v : kScalars)
        if (name == v.name) return &v;
    return nullptr;
}

std::span<const FieldVar<MarineRecord>> marineFields() {
    return kMarineFields;
}
std::span<const FieldVar<SkarridRecord>> skarridFields() {
    return kSkarridFields;
}
std::span<const FieldVar<BlipRecord>> blipFields() {
    return kBlipFields;
}

}  // namespace vaskorr::cli
