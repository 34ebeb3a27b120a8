// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks shared by several cues: the thud of armour, the clank of steel, the crack of
// a gun, a rush of air, a voice. Each returns an unmastered signal at roughly unit level.
#pragma once

#include <initializer_list>

#include "synth.h"

namespace vaskorr::sound {

// A low body blow: a sine falling from above the given pitch to below it.
Signal thud(double hz, double seconds);
// Struck steel: inharmonic partials above the given pitch with a short scrape of noise.
Signal clank(Rng& rng, double hz, double seconds);
// A tiny mechanical tick around the given pitch (a switch, a latch, a trigger).
Signal tick(Rng& rng, double hz);
// One gunshot; weight 1 is a bolt from a hand-held gun, higher is heavier and deeper.
Signal gunshot(Rng& rng, double weight);
// Air pushed aside: band-passed noise whose centre rises from lowHz to highHz and back.
Signal whoosh(Rng& rng, double seconds, double lowHz, double highHz, double q);
// A throat: a buzzing source following the pitch curve, shaped by resonances at the formants.
Signal voice(Rng& rng, double seconds, const Curve& pitch, std::initializer_list<double> formants,
             double q);
// Sparse crackles spread over the given time: sparks, burning, grit.
Signal crackle(Rng& rng, double seconds, int count, double hz);

}  // namespace vaskorr::sound
