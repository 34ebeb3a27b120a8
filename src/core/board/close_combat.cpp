#include "board/close_combat.h"

#include <array>
#include <optional>
#include <string>

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/kills.h"
#include "board/mission_lookup.h"
#include "board/overwatch.h"
#include "board/pause.h"
#include "board/points.h"
#include "board/selection.h"
#include "board/sight.h"
#include "board/steps.h"
#include "board/undo.h"
#include "board/view.h"
#include "state/map_access.h"

namespace vaskorr {
namespace {

constexpr int kToxinCarrierScore = 2;
constexpr int kDoorBreakScore = 6;  // a blow breaks a door on 6 or more

enum class Defender { Nothing, Unit, Door, Object };

using SkarridDice = std::array<int, 3>;

struct Fight {
    Cell attacker;
    MarineRecord* marine = nullptr;     // the marine taking part
    Defender kind = Defender::Nothing;  // what the defender's cell holds
    bool skarridAttacks = false;
    int sword = 0;  // 1: the marine's sword counts (bonus and parry)
    int score = 0;
};

bool isUnit(int kind) {
    return kind == kOccupantMarine || kind == kOccupantSkarrid;
}

// A marine carrying the toxins where the mission makes them hold him back.
bool carriesToxinsInTheLab(const GameState& s, const MarineRecord* m) {
    return m && m->cargo == kObjectToxins && missionRules(s).toxinsHoldInCloseCombat;
}

MarineRecord* marineOnCell(GameState& s, int x, int y) {
    if (occupantAt(s, x, y) != kOccupantMarine) return nullptr;
    const int k = tableIndex(s.board.map.at(x, y, kLayerIndex), kMarineCount);
    return k < 0 ? nullptr : &s.board.marines[static_cast<std::size_t>(k)];
}

// What the defender's cell holds.
Defender defenderOf(const GameState& s, Cell c) {
    if (isUnit(occupantAt(s, c.x, c.y))) return Defender::Unit;
    if (doorStateAt(s, c.x, c.y) == kDoorClosed) return Defender::Door;
    const i16 object = s.board.map.at(c.x, c.y, kLayerObject);
    if (s.mission.targetObject > 0 && object == s.mission.targetObject) return Defender::Object;
    return Defender::Nothing;
}

int indexOf(const GameState& s, const MarineRecord* m) {
    return m ? static_cast<int>(m - s.board.marines.data()) : -1;
}

// The marine steps into the fight: its overwatch ends, and its sword counts only against a
// foe in front of it.
void prepareMarine(Game& g, Fight& f) {
    GameState& s = g.s;
    if (!f.marine) return;
    f.sword = f.marine->closeCombat == kPowerSword ? 1 : 0;
    breakOverwatch(g, indexOf(s, f.marine));
    if (!f.skarridAttacks) {
        g.platform.playSound(kAirSwingCue, SoundMode::Async);
        pause(g, kSwingPause);
    } else if (frontX(f.marine->x, f.marine->facing) != f.attacker.x ||
               frontY(f.marine->y, f.marine->facing) != f.attacker.y) {
        f.sword = 0;
    }
}

int countAbove(const SkarridDice& d, int score) {
    int n = 0;
    for (int v : d) n += v > score;
    return n;
}

// The parry re-rolls the first die that beats the marine, else the first that ties.
void parry(Game& g, SkarridDice& d, int score) {
    for (int& v : d) {
        if (v > score) {
            v = g.rng.die(6);
            return;
        }
    }
    for (int& v : d) {
        if (v == score) {
            v = g.rng.die(6);
            return;
        }
    }
}

// A tie with a sword and the parry still to make: the player may re-roll.
bool choosesToParry(Game& g, int score) {
    g.platform.playSound(kParryCue, SoundMode::Async);
    if (score == 6) return true;
    if (score == 1) return false;
    return g.platform.askYesNo(kTiedTitlePrefix + std::to_string(score), kParryQuestion);
}

// Unit against unit, until decided. True when the marine side wins.
std::optional<bool> duel(Game& g, const Fight& f, SkarridDice& d) {
    bool parried = false;
    while (true) {
        if (countAbove(d, f.score - 1) == 0) return true;  // every die below the score
        const int above = countAbove(d, f.score);
        if (above >= 2) return false;
        const bool mayParry = f.sword >= 1 && !parried;
        if (above == 1 && !mayParry) return false;
        if (above == 0) {
            if (f.sword == 0) return false;
            if (parried || !choosesToParry(g, f.score)) return std::nullopt;
        }
        parry(g, d, f.score);
        parried = true;
    }
}

AssaultResult marineSideWins(const GameState& s, const Fight& f) {
    return carriesToxinsInTheLab(s, f.marine) ? kAssaultUndecided : kAssaultMarineWins;
}

}  // namespace

i16 rollCloseCombat(Game& g, Cell attacker, Cell defender) {
    GameState& s = g.s;
    Fight f;
    f.attacker = attacker;
    f.kind = defenderOf(s, defender);
    f.skarridAttacks = occupantAt(s, attacker.x, attacker.y) == kOccupantSkarrid;
    if (f.kind == Defender::Nothing) return kAssaultUndecided;
    const Cell marineCell = f.skarridAttacks ? defender : attacker;
    f.marine = marineOnCell(s, marineCell.x, marineCell.y);
    const bool marineDie = !(f.skarridAttacks && f.kind != Defender::Unit);
    if (marineDie) {
        prepareMarine(g, f);
        f.score = carriesToxinsInTheLab(s, f.marine) ? kToxinCarrierScore : g.rng.die(6) + f.sword;
    }
    SkarridDice d{g.rng.die(6), g.rng.die(6), g.rng.die(6)};
    if (f.kind == Defender::Object)
        return d[0] == 6 || d[1] == 6 || d[2] == 6 ? kAssaultObjectDestroyed : kAssaultUndecided;
    if (f.kind == Defender::Door)
        return f.score < kDoorBreakScore ? kAssaultSkarridWins : marineSideWins(s, f);
    const std::optional<bool> marineWins = duel(g, f, d);
    if (!marineWins) return kAssaultUndecided;
    return *marineWins ? marineSideWins(s, f) : kAssaultSkarridWins;
}

}  // namespace vaskorr
