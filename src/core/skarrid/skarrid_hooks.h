// What the Skarrid mover needs from the combat rules: the shot of a marine on overwatch, the
// close-combat dice, and the deaths and destruction they lead to. The entries are the combat
// rules themselves; a test may put fixed outcomes in their place to watch the mover alone.
#pragma once

#include "state/game.h"

namespace vaskorr {

struct SkarridHooks {
    // Marine `marine`, on overwatch, fires at Skarrid `skarrid` as it acts (the shot's sound and
    // flash, then its dice). The Skarrid's state is 0 afterwards when the shot killed it.
    void (*overwatchShot)(Game& g, int marine, int skarrid);
    // One close combat from (AssX, AssY) against (AssTX, AssTY); leaves the outcome in AssResult:
    // 0 none, 1 the Skarrid side wins, 2 the marine side wins, 3 the mission object is destroyed.
    void (*throwPunch)(Game& g);
    void (*killMarine)(Game& g, int marine);
    void (*killSkarrid)(Game& g, int skarrid);
    // Destroys the mission object at (targetX, targetY).
    void (*destroyTargetObject)(Game& g);
};

// The entries in force. Tests may replace any of them.
SkarridHooks& skarridHooks();

// The combat rules, for restoring.
SkarridHooks defaultSkarridHooks();

}  // namespace vaskorr
