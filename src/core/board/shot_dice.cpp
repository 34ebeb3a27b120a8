// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/shot_dice.h"

#include <string>
#include <vector>

#include "board/control_panel.h"
#include "board/events.h"
#include "board/pause.h"
#include "board/selection.h"
#include "board/steps.h"
#include "board/targets.h"
#include "board/tile_hits.h"
#include "board/view.h"
#include "state/messages.h"

namespace vaskorr {
namespace {

// Colour of the jammed-weapon status text in the panel.
constexpr Rgb kJammedColor{255, 0, 0};
constexpr double kCannonPause = 0.3;
constexpr double kKinterPause = 0.2;
constexpr double kOverwatchPause = 0.3;
constexpr double kJamPause = 0.05;
constexpr int kHitFace = 5;  // a gun die of 5 or more hits with the bonus, or for the cannon

MarineRecord* marineNumbered(GameState& s, int index) {
    const int k = tableIndex(index, kMarineCount);
    return k < 0 ? nullptr : &s.board.marines[static_cast<std::size_t>(k)];
}

int gunDie(Game& g) {
    return g.rng.die(6);
}

const char* gunName(const MarineRecord& m) {
    return (m.weapons & kWeaponCannon) != 0 ? "assault cannon" : "storm kinter";
}

// Dice joined by single spaces: {6, 2, 4} gives "6 2 4", and no dice give "".
std::string diceText(const std::vector<int>& dice) {
    std::string text;
    for (int d : dice) {
        if (!text.empty()) text += ' ';
        text += std::to_string(d);
    }
    return text;
}

// One shot for the log: who fired at what, the dice, the score they needed and what came of it.
// Overwatch fire in the Skarrid phase is told as such.
void tellShot(Game& g, int index, Cell target, std::vector<int> dice, int needed, int hits) {
    const MarineRecord* m = marineNumbered(g.s, index);
    if (!m) return;
    GameEvent e;
    // marinePhase 1 is the marine phase; any other value logs the shot as overwatch. count is set
    // only for several hits.
    e.kind = g.s.turn.marinePhase == 1 ? EventKind::Shot : EventKind::Overwatch;
    e.marine = index;
    e.cell = target;
    e.needed = needed;
    e.outcome = hits > 0 ? "hit" : "miss";
    std::string text = m->name;
    // Gives, for example, "Name fires the storm kinter: 6 3 1, needs 6: hit".
    text += e.kind == EventKind::Overwatch ? " fires on overwatch, " : " fires the ";
    text += gunName(*m);
    text += ": ";
    text += diceText(dice);
    text += ", needs ";
    text += std::to_string(needed);
    if (hits > 1) {
        text += ": ";
        text += std::to_string(hits);
        text += " hits";
        e.count = hits;
    } else {
        text += hits == 1 ? ": hit" : ": miss";
    }
    e.text = std::move(text);
    e.dice = std::move(dice);
    tell(g, std::move(e));
}

void announceOverkill(Game& g, const char* prompt) {
    clearMessages(g);
    showMessage(g, kOverkillText);
    showMessage(g, prompt);
    g.platform.setCursor(CursorKind::Targeting);
}

}  // namespace

bool firesCannon(const MarineRecord& m) {
    return (m.weapons & kWeaponCannon) != 0;
}

// The front cell's fire layer is saved, shown as a muzzle flash for the length of the pause, then
// restored. A fire already there survives the shot.
void shotEffects(Game& g) {
    GameState& s = g.s;
    MarineRecord* m = selectedMarine(s);
    if (!m) return;
    const int fx = frontX(m->x, m->facing), fy = frontY(m->y, m->facing);
    const i16 kept = s.board.map.at(fx, fy, kLayerFire);
    s.board.map.set(fx, fy, kLayerFire, kFireMuzzle);
    drawTile(g, fx, fy);
    g.platform.redrawCell(m->x, m->y);
    // The cannon's sound wins in either phase. Only the kinter's sound depends on the phase.
    if (firesCannon(*m)) {
        g.platform.playSound(kCannonCue, SoundMode::Async);
        pause(g, kCannonPause);
    } else if (s.turn.marinePhase == 1) {
        g.platform.playSound(kKinterCue, SoundMode::Async);
        pause(g, kKinterPause);
    } else {
        g.platform.playSound(kOverwatchShotCue, SoundMode::Async);
        pause(g, kOverwatchPause);
    }
    s.board.map.set(fx, fy, kLayerFire, kept);
    drawTile(g, fx, fy);
    clearTargetCircles(g);
    ++s.stats.shots;
}

void shootStormKinter(Game& g, int index, Cell target) {
    GameState& s = g.s;
    // The bonus is read once, as it stood when the shot was fired.
    g.rng.reseedFromClock();
    const int d1 = gunDie(g), d2 = gunDie(g), d3 = gunDie(g);
    const bool bonus = s.turn.sustainedFireBonus >= 1;
    s.turn.targeting = kNotTargeting;
    // Only the first two dice can hit; d3 decides a jam. With the bonus, d1 = 5 and d2 = 2 hits,
    // needing 5.
    const bool hit = d1 == 6 || d2 == 6 || (bonus && (d1 >= kHitFace || d2 >= kHitFace));
    tellShot(g, index, target, {d1, d2, d3}, bonus ? kHitFace : 6, hit ? 1 : 0);
    if (hit) hitCell(g, target);
    // Overkill needs both first dice to score, for example 6 and 6, or 5 and 6 with the bonus. It
    // applies only in the marine phase. The prompt appears only when findOverkillTargets left
    // several targets to pick from.
    const bool overkill = (d1 == 6 && d2 == 6) || (bonus && d1 >= kHitFace && d2 >= kHitFace);
    if (overkill && s.turn.marinePhase == 1) {
        findOverkillTargets(g, kKinterOverkillRadius);
        if (s.turn.targeting == kPickingOverkill) announceOverkill(g, kKinterOverkillPrompt);
    }
    // The ricochet sound is chosen by d1: d1 = 3 plays "\\sound\\ric3.wav".
    if (!hit) g.platform.playSound("\\sound\\ric" + std::to_string(d1) + ".wav", SoundMode::Async);
    // Only overwatch fire jams a storm kinter.
    if (s.turn.marinePhase == 0 && d3 == 6) jamWeapon(g, index);
}

void fireCannonAt(Game& g, int x, int y) {
    GameState& s = g.s;
    const int d1 = gunDie(g), d2 = gunDie(g), d3 = gunDie(g), d4 = gunDie(g);
    // Each of the first three dice at 5 or more is one hit; d4 only decides a jam. Dice 5, 2, 6
    // give 2 hits: one on (x, y) and one extra.
    int hits = (d1 >= kHitFace) + (d2 >= kHitFace) + (d3 >= kHitFace);
    tellShot(g, s.turn.selectedMarine, {x, y}, {d1, d2, d3, d4}, kHitFace, hits);
    if (hits >= 1) {
        hitCell(g, {x, y});
        --hits;
    }
    // Overwatch fire loses the extra hits.
    for (; s.turn.marinePhase == 1 && hits > 0; --hits) {
        findOverkillTargets(g, kCannonOverkillRadius);
        if (s.turn.targeting != kPickingOverkill) continue;
        s.turn.targetPicked = false;
        announceOverkill(g, kCannonOverkillPrompt);
        awaitOverkillPick(g);
    }
    // Unlike the kinter, the cannon can jam in either phase.
    if (d4 == 6) jamWeapon(g, s.turn.selectedMarine);
}

void findOverkillTargets(Game& g, int radius) {
    GameState& s = g.s;
    int found = 0, fx = 0, fy = 0;
    // Scans a square of side 2 * radius + 1 around the last target: 3 by 3 for the kinter, 5 by 5
    // for the cannon.
    for (int x = s.turn.lastTargetX - radius; x <= s.turn.lastTargetX + radius; ++x) {
        for (int y = s.turn.lastTargetY - radius; y <= s.turn.lastTargetY + radius; ++y) {
            if (!isOverkillCandidate(s, x, y) || !inSelectedFrontalZone(s, x, y)) continue;
            ringTarget(s, x, y);
            ++found;
            // Keeps the last candidate found, which is the only one when found is 1.
            fx = x;
            fy = y;
        }
    }
    if (found == 0) {
        s.turn.targeting = kNotTargeting;
    } else if (found == 1) {
        tellOverkill(g, {fx, fy});
        hitCell(g, {fx, fy});
        drawTile(g, fx, fy);
        s.turn.targeting = kNotTargeting;
        clearTargetCircles(g);
    } else {
        s.turn.targeting = kPickingOverkill;
        drawBoard(g);
        g.platform.playSound(kPipCue, SoundMode::Async);
    }
}

bool awaitingOverkillPick(const GameState& s) {
    return !s.turn.targetPicked;
}

void awaitOverkillPick(Game& g) {
    GameState& s = g.s;
    // While pumpEvents reports handled input, the loop re-checks for the pick. Once it reports
    // none, the pick is abandoned and targetPicked ends the loop.
    while (!s.turn.targetPicked) {
        if (g.platform.pumpEvents()) continue;
        // No pick can come: the extra hit is lost, as after a pick off target.
        s.turn.targeting = kNotTargeting;
        s.turn.lastTargetX = -1;
        s.turn.lastTargetY = -1;
        s.turn.targetPicked = true;
        g.platform.setCursor(CursorKind::Normal);
        clearTargetCircles(g);
    }
}

void tellOverkill(Game& g, Cell target) {
    GameEvent e;
    e.kind = EventKind::Overkill;
    e.marine = g.s.turn.selectedMarine;
    e.cell = target;
    e.text = "Overkill: the extra hit goes to a further target";
    tell(g, std::move(e));
}

// An index outside the marine table does nothing. Otherwise the gun is marked jammed and the panel
// shows that gun's jam text in red.
void jamWeapon(Game& g, int index) {
    MarineRecord* m = marineNumbered(g.s, index);
    if (!m) return;
    GameEvent e;
    e.kind = EventKind::Jam;
    e.marine = index;
    e.cell = Cell{m->x, m->y};
    e.text = m->name + "'s " + gunName(*m) + " jams";
    tell(g, std::move(e));
    g.platform.playSound(kJamCue, SoundMode::Async);
    m->weaponState = kWeaponJammed;
    drawTile(g, m->x, m->y);
    g.panel.weaponStatus = firesCannon(*m) ? kCannonJammedText : kKinterJammedText;
    g.panel.weaponStatusColor = kJammedColor;
    g.platform.redrawBoard();
    pause(g, kJamPause);
}

}  // namespace vaskorr
