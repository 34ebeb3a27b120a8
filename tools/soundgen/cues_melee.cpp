// SPDX-License-Identifier: GPL-3.0-or-later
// Close combat and the Skarrid: swings, parries, power fist and power sword blows, the alien's
// screech and hiss, and the deaths on both sides.
#include "parts.h"
#include "recipes.h"

#include <cmath>

namespace vaskorr::sound {

namespace {

// The crackle of a power field: a mains-like buzz, jittery and gritty.
Signal powerField(Rng& rng, double seconds, double hz) {
    // Saw buzz whose pitch swings by plus or minus 3 percent, nine times a second; for hz 110 that
    // is about 106.7 to 113.3 Hz.
    Signal s = oscillator(Wave::Saw, seconds, wobble(constant(hz), 9.0, 0.03));
    Signal jitter = smoothNoise(seconds, 70.0, rng);
    // Maps the smooth noise from [-1, 1] to [0.1, 1.0], so the buzz flickers in level but never
    // drops out completely.
    for (double& v : jitter) v = 0.55 + 0.45 * v;
    modulate(s, jitter);
    // saturate divides by tanh(drive), so a full-scale input still comes out at full scale, only
    // with its peaks rounded and grit added.
    saturate(s, 2.5);
    // filter works in place and returns the same signal, so this returns the filtered buzz by
    // value.
    return filter(s, Filter::Lowpass, constant(2400.0));
}

// Helmet vox: the voice squeezed into a narrow, overdriven radio band.
Signal& throughVox(Signal& s) {
    // Works in place and returns the same reference, so the caller's signal itself is band-limited
    // to about 350 to 3000 Hz and then overdriven.
    filter(s, Filter::Highpass, constant(350.0));
    filter(s, Filter::Lowpass, constant(3000.0));
    return saturate(s, 3.0);
}

}  // namespace

Signal airSwing(Rng& rng) {
    // Noise band whose centre rises from 300 Hz to 1500 Hz at the midpoint, about 0.19 s, and
    // falls back again by 0.38 s.
    return whoosh(rng, 0.38, 300.0, 1500.0, 1.8);
}

Signal parry(Rng& rng) {
    // The bright ring of the clashing blades, built from four decaying partials.
    Signal s =
        ring(0.55,
             {{1250.0, 1.0, 0.22}, {2950.0, 0.7, 0.14}, {4300.0, 0.4, 0.09}, {5900.0, 0.25, 0.05}});
    Signal crack = whiteNoise(0.04, rng);
    filter(crack, Filter::Highpass, constant(2500.0));
    // Very fast noise crack, with a 0.3 ms attack and an 8 ms decay, mixed loud over the start of
    // the ring.
    mixIn(s, strike(crack, 0.0003, 0.008), 1.5);
    // Eight sparks scattered over the first 0.18 s, starting 10 ms in.
    mixIn(s, crackle(rng, 0.18, 8, 4500.0), 0.4, 0.01);
    // A short burst of 110 Hz power-field buzz under the clash.
    Signal field = powerField(rng, 0.15, 110.0);
    mixIn(s, strike(field, 0.002, 0.04), 0.3);
    return s;
}

Signal fistHit(Rng& rng) {
    // A 60 Hz body blow forms the base, and the other layers are mixed over it.
    Signal s = thud(60.0, 0.4);
    Signal crunch = whiteNoise(0.2, rng);
    filter(crunch, Filter::Lowpass, constant(900.0));
    // Shaping the decay before saturating means the overdrive flattens the loud start more than
    // the tail.
    strike(crunch, 0.001, 0.05);
    mixIn(s, saturate(crunch, 3.0), 0.8);
    Signal field = powerField(rng, 0.45, 55.0);
    mixIn(s, strike(field, 0.003, 0.12), 0.45);
    Signal zap = whiteNoise(0.2, rng);
    filter(zap, Filter::Bandpass, constant(2500.0), 1.5);
    // Multiplying by a 90 Hz square flips the noise's polarity every half cycle, which gives the
    // zap its chopped buzz.
    modulate(zap, oscillator(Wave::Square, 0.2, constant(90.0)));
    // Starts 10 ms after the impact.
    mixIn(s, strike(zap, 0.001, 0.05), 0.5, 0.01);
    return s;
}

Signal swordHit(Rng& rng) {
    // A short cut of air, the energy blade biting with a sizzle, and the ring of the edge.
    Signal s = whoosh(rng, 0.12, 600.0, 2500.0, 1.5);
    // gain works in place, so the whoosh under the blade is halved before the other layers are
    // added.
    gain(s, 0.5);
    Signal shing = ring(0.45, {{3100.0, 1.0, 0.16}, {4700.0, 0.5, 0.1}, {1900.0, 0.4, 0.2}});
    // The ring, sizzle, field and cut below all start at 0.1 s, once the swing has passed.
    mixIn(s, shing, 0.5, 0.1);
    Signal sizzle = whiteNoise(0.4, rng);
    filter(sizzle, Filter::Highpass, constant(3000.0));
    Signal spit = smoothNoise(0.4, 60.0, rng);
    // Maps the noise to [0, 1], so unlike the power field's flicker the sizzle can spit and fall
    // to silence.
    for (double& v : spit) v = 0.5 + 0.5 * v;
    modulate(sizzle, spit);
    mixIn(s, strike(sizzle, 0.002, 0.12), 0.6, 0.1);
    Signal field = powerField(rng, 0.4, 180.0);
    mixIn(s, strike(field, 0.002, 0.12), 0.4, 0.1);
    Signal cut = whiteNoise(0.08, rng);
    filter(cut, Filter::Bandpass, constant(700.0), 1.2);
    mixIn(s, strike(cut, 0.001, 0.02), 0.8, 0.1);
    return s;
}

Signal skarridAttack(Rng& rng) {
    constexpr double kLength = 0.6;
    // The pitch rises from 500 to 1100 Hz over 0.18 s (500 × 2.2), which keeps the curve
    // continuous. It then halves over the remaining 0.42 s, to 550 Hz at 0.6 s, with an 18 Hz, 6
    // percent warble on top.
    const Curve pitch = wobble(
        [](double t) {
            return t < 0.18 ? 500.0 * std::pow(2.2, t / 0.18)
                            : 1100.0 * std::pow(0.5, (t - 0.18) / 0.42);
        },
        18.0, 0.06);
    // The three formants sit high and narrow (q 4), so the screech sounds thin and shrill.
    Signal s = voice(rng, kLength, pitch, {950.0, 1600.0, 3100.0}, 4.0);
    saturate(s, 2.5);
    envelope(s, {{0.0, 0.0}, {0.04, 1.0}, {0.4, 0.8}, {kLength, 0.0}});
    // Two claw slashes, at 0.12 s and 0.27 s, over the screech.
    for (double at : {0.12, 0.27}) {
        Signal slash = whoosh(rng, 0.1, 2500.0, 6000.0, 2.0);
        mixIn(s, slash, 0.8, at);
    }
    Signal rake = whiteNoise(0.1, rng);
    filter(rake, Filter::Lowpass, constant(1200.0));
    // A saturated, low-passed rake of noise starts at 0.3 s, after the second slash.
    mixIn(s, saturate(strike(rake, 0.001, 0.03), 3.0), 0.5, 0.3);
    return s;
}

Signal hiss(Rng& rng) {
    constexpr double kLength = 0.8;
    Signal s = whiteNoise(kLength, rng);
    // The band centre drifts up from 3200 to 4200 Hz over the whole hiss.
    filter(s, Filter::Bandpass, glide(3200.0, 4200.0, kLength), 1.2);
    Signal breath = smoothNoise(kLength, 30.0, rng);
    // The breath noise is mapped to [0.4, 1.0], so the hiss wavers without breaking up.
    for (double& v : breath) v = 0.7 + 0.3 * v;
    modulate(s, breath);
    // A 70 Hz growl that swings by 10 percent, eleven times a second.
    Signal growl = oscillator(Wave::Saw, kLength, wobble(constant(70.0), 11.0, 0.1));
    filter(growl, Filter::Lowpass, constant(400.0));
    mixIn(s, saturate(growl, 2.0), 0.25);
    mixIn(s, crackle(rng, kLength, 6, 3500.0), 0.2);
    // The 0.22 s attack makes the hiss swell in rather than start sharply.
    return envelope(s, {{0.0, 0.0}, {0.22, 1.0}, {0.55, 0.8}, {kLength, 0.0}});
}

Signal deadMarine(Rng& rng) {
    // A scream over the vox, cut off by static, and the armour hitting the deck.
    constexpr double kScream = 1.1;
    // Rises from 280 to 420 Hz over 0.12 s (280 × 1.5), so the curve stays continuous. It then
    // falls exponentially to 110 Hz at the scream's end, 1.1 s.
    const Curve pitch = [](double t) {
        return t < 0.12 ? 280.0 * std::pow(1.5, t / 0.12)
                        : 420.0 * std::pow(110.0 / 420.0, (t - 0.12) / (kScream - 0.12));
    };
    Signal s = voice(rng, kScream, wobble(pitch, 6.0, 0.05), {750.0, 1150.0, 2400.0}, 5.0);
    // The vox colouring is applied before the envelope, so the overdrive acts on the full-level
    // voice.
    throughVox(s);
    envelope(s, {{0.0, 0.0}, {0.05, 1.0}, {0.8, 0.8}, {kScream, 0.0}});
    Signal hash = whiteNoise(0.3, rng);
    filter(hash, Filter::Bandpass, constant(2000.0), 0.7);
    // The static starts at 1.0 s, while the scream's envelope is fading towards zero at 1.1 s, so
    // the static seems to cut it off.
    mixIn(s, envelope(hash, {{0.0, 0.0}, {0.01, 1.0}, {0.2, 0.6}, {0.3, 0.0}}), 0.5, 1.0);
    // The armour lands at 1.05 s, just as the scream ends.
    mixIn(s, thud(55.0, 0.35), 0.9, 1.05);
    mixIn(s, clank(rng, 260.0, 0.25), 0.35, 1.05);
    return s;
}

Signal deadSkarrid(Rng& rng) {
    // A shriek falling into a gurgle, over the wet burst of the wound.
    constexpr double kLength = 0.95;
    // The shriek's pitch falls from 1300 to 180 Hz; halfway, at 0.475 s, it is 1300 × √(180/1300),
    // about 484 Hz.
    Signal s = voice(rng, kLength, wobble(glide(1300.0, 180.0, kLength), 25.0, 0.1),
                     {1100.0, 2100.0, 3400.0}, 5.0);
    saturate(s, 2.0);
    Signal gurgle = oscillator(Wave::Sine, kLength, glide(30.0, 12.0, kLength));
    // Maps the sine to [0.2, 1.0]; its rate slows from 30 to 12 Hz, so the tremolo turns into a
    // slowing gurgle.
    for (double& v : gurgle) v = 0.6 + 0.4 * v;
    modulate(s, gurgle);
    envelope(s, {{0.0, 0.0}, {0.03, 1.0}, {0.5, 0.8}, {kLength, 0.0}});
    Signal splat = whiteNoise(0.25, rng);
    filter(splat, Filter::Lowpass, constant(800.0), 1.5);
    // The wet burst starts at 0 s, under the onset of the shriek.
    mixIn(s, strike(splat, 0.001, 0.06), 1.0);
    // The body falls at 0.75 s, as the shriek dies away.
    mixIn(s, thud(80.0, 0.2), 0.6, 0.75);
    return s;
}

}  // namespace vaskorr::sound
