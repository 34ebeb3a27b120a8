// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/close_combat.h"

#include <array>
#include <optional>
#include <string>

#include "board/action_costs.h"
#include "board/control_panel.h"
#include "board/events.h"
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

// Unit against unit, until decided: whether the marine side wins (none when the fight stays
// undecided), and whether the sword's parry was used.
struct DuelEnd {
    std::optional<bool> marineWins;
    bool parried = false;
};

DuelEnd duel(Game& g, const Fight& f, SkarridDice& d) {
    bool parried = false;
    while (true) {
        if (countAbove(d, f.score - 1) == 0) return {true, parried};  // every die below the score
        const int above = countAbove(d, f.score);
        if (above >= 2) return {false, parried};
        const bool mayParry = f.sword >= 1 && !parried;
        if (above == 1 && !mayParry) return {false, parried};
        if (above == 0) {
            if (f.sword == 0) return {false, parried};
            if (parried || !choosesToParry(g, f.score)) return {std::nullopt, parried};
        }
        parry(g, d, f.score);
        parried = true;
    }
}

AssaultResult marineSideWins(const GameState& s, const Fight& f) {
    return carriesToxinsInTheLab(s, f.marine) ? kAssaultUndecided : kAssaultMarineWins;
}

const char* outcomeWord(i16 result) {
    switch (result) {
        case kAssaultMarineWins: return "win";
        case kAssaultSkarridWins: return "loss";
        case kAssaultObjectDestroyed: return "destroyed";
        default: return "tie";
    }
}

std::string fightText(const GameState& s, const Fight& f, const SkarridDice& d, bool parried,
                      i16 result) {
    const std::string name = f.marine ? f.marine->name : std::string("A marine");
    std::string text;
    if (f.kind == Defender::Door) {
        text = name;
        text += " strikes the door: ";
        text += std::to_string(f.score);
        text += ", needs ";
        text += std::to_string(kDoorBreakScore);
        text += result == kAssaultMarineWins ? ": it breaks" : ": it holds";
        return text;
    }
    if (f.skarridAttacks) {
        text = "A Skarrid attacks ";
        text += name;
        text += ": he rolls ";
    } else {
        text = name;
        text += " attacks a Skarrid: rolls ";
    }
    text += std::to_string(f.score);
    if (f.sword >= 1) text += " with the sword";
    text += " against ";
    for (std::size_t k = 0; k < d.size(); ++k) {
        if (k > 0) text += ' ';
        text += std::to_string(d[k]);
    }
    if (parried) text += ", parried";
    if (carriesToxinsInTheLab(s, f.marine)) text += ", held back by the toxins";
    text += result == kAssaultMarineWins    ? ": won"
            : result == kAssaultSkarridWins ? ": lost"
                                            : ": undecided";
    return text;
}

// Close combat for the log: both sides' dice, the parry and the result, told from the marine's
// side. A Skarrid clawing at a door is told by what comes of it.
void tellCloseCombat(Game& g, const Fight& f, const SkarridDice& d, bool parried, i16 result) {
    const GameState& s = g.s;
    GameEvent e;
    e.kind = EventKind::Attack;
    if (f.marine) e.marine = static_cast<int>(f.marine - s.board.marines.data());
    e.cell = f.attacker;
    e.outcome = outcomeWord(result);
    if (f.kind == Defender::Object) {
        e.dice.assign(d.begin(), d.end());
        e.needed = 6;
        e.text = result == kAssaultObjectDestroyed ? "The objective is wrecked in close combat"
                                                   : "The objective holds against the blows";
    } else if (f.kind == Defender::Door && f.skarridAttacks) {
        return;
    } else {
        e.dice.push_back(f.score);
        if (f.kind == Defender::Unit) e.dice.insert(e.dice.end(), d.begin(), d.end());
        if (f.kind == Defender::Door) e.needed = kDoorBreakScore;
        e.text = fightText(s, f, d, parried, result);
    }
    tell(g, std::move(e));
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
    i16 result = kAssaultUndecided;
    bool parried = false;
    if (f.kind == Defender::Object) {
        result = d[0] == 6 || d[1] == 6 || d[2] == 6 ? kAssaultObjectDestroyed : kAssaultUndecided;
    } else if (f.kind == Defender::Door) {
        result = f.score < kDoorBreakScore ? kAssaultSkarridWins : marineSideWins(s, f);
    } else {
        const DuelEnd end = duel(g, f, d);
        parried = end.parried;
        if (end.marineWins) result = *end.marineWins ? marineSideWins(s, f) : kAssaultSkarridWins;
    }
    tellCloseCombat(g, f, d, parried, result);
    return result;
}

}  // namespace vaskorr
