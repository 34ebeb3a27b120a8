// SPDX-License-Identifier: GPL-3.0-or-later
// The ship and the tactical panel: armoured footsteps, sliding doors, blast doors, radar and
// interface tones.
#include "parts.h"
#include "recipes.h"

#include <utility>

namespace vaskorr::sound {

namespace {

// The door motor: a low buzzing hum following the pitch curve, muffled by the wall.
Signal doorMotor(double seconds, const Curve& hz) {
    Signal s = oscillator(Wave::Saw, seconds, hz);
    filter(s, Filter::Lowpass, constant(700.0), 1.2);
    // Fades in over 60 ms and holds full level until 80 ms before the end. This assumes seconds is
    // at least 0.14, so the envelope points stay in time order.
    return envelope(s, {{0.0, 0.0}, {0.06, 1.0}, {seconds - 0.08, 1.0}, {seconds, 0.0}});
}

// Compressed air let out of the door seals.
Signal sealHiss(Rng& rng, double seconds) {
    Signal s = whiteNoise(seconds, rng);
    // Band centre falls from 4200 to 2200 Hz as the pressure drops; the decay time constant is a
    // third of the length.
    filter(s, Filter::Bandpass, glide(4200.0, 2200.0, seconds), 0.9);
    return strike(s, 0.01, seconds / 3.0);
}

}  // namespace

Signal marineStep(Rng& rng) {
    // The servo whir rises from 280 to 520 Hz over 0.12 s; at 0.06 s it is 280 × √(520/280), about
    // 382 Hz.
    Signal s = oscillator(Wave::Saw, 0.12, glide(280.0, 520.0, 0.12));
    filter(s, Filter::Lowpass, constant(1500.0));
    envelope(s, {{0.0, 0.0}, {0.04, 1.0}, {0.12, 0.0}});
    // Kept at 0.12 so the whir sits well under the footfall.
    gain(s, 0.12);
    // The boot lands at 0.09 s, near the end of the whir.
    mixIn(s, thud(75.0, 0.28), 1.0, 0.09);
    mixIn(s, clank(rng, 380.0, 0.18), 0.3, 0.09);
    return s;
}

Signal openDoor(Rng& rng) {
    // Timeline: the latch at 0 s, the seals venting from 30 ms, and the motor running up from 50
    // ms to 0.55 s.
    Signal s = clank(rng, 520.0, 0.12);
    gain(s, 0.5);
    mixIn(s, sealHiss(rng, 0.45), 0.9, 0.03);
    mixIn(s, doorMotor(0.5, glide(70.0, 130.0, 0.5)), 0.35, 0.05);
    // The stop thud at 0.55 s lands as the motor's 0.5 s run ends.
    mixIn(s, thud(120.0, 0.12), 0.4, 0.55);
    return s;
}

Signal closeDoor(Rng& rng) {
    // The motor runs down from 130 to 70 Hz, the mirror of openDoor's run-up.
    Signal s = doorMotor(0.4, glide(130.0, 70.0, 0.4));
    gain(s, 0.35);
    mixIn(s, sealHiss(rng, 0.2), 0.35, 0.0);
    // The clunk and clank at 0.38 s land just before the 0.4 s motor run ends.
    mixIn(s, thud(95.0, 0.22), 1.0, 0.38);
    mixIn(s, clank(rng, 300.0, 0.2), 0.45, 0.38);
    return s;
}

Signal bulkheadSlam(Rng& rng) {
    // 1. The grinding run of a door a metre thick.
    Signal grind = whiteNoise(0.9, rng);
    filter(grind, Filter::Lowpass, constant(500.0), 2.0);
    Signal grit = smoothNoise(0.9, 40.0, rng);
    // Maps the grit to [0.2, 1.0], so the grind judders without going silent.
    for (double& v : grit) v = 0.6 + 0.4 * v;
    modulate(grind, grit);
    mixIn(grind, oscillator(Wave::Saw, 0.9, wobble(constant(48.0), 3.0, 0.08)), 0.3);
    filter(grind, Filter::Lowpass, constant(900.0));
    // The grind swells to full level at 0.85 s and is cut off by 0.9 s, just as the slam starts at
    // 0.88 s.
    envelope(grind, {{0.0, 0.0}, {0.6, 0.8}, {0.85, 1.0}, {0.9, 0.0}});
    // gain returns the grind by reference, and s is initialised as a copy of it.
    Signal s = gain(grind, 0.6);

    // 2. The slam, and the ring of the frame through the corridor.
    Signal boom = whiteNoise(0.6, rng);
    // The cutoff sweeps down from 1500 to 120 Hz in 0.3 s, so the slam starts bright and turns
    // dull.
    filter(boom, Filter::Lowpass, glide(1500.0, 120.0, 0.3), 1.0);
    strike(boom, 0.002, 0.15);
    mixIn(boom, thud(45.0, 0.6), 1.4);
    mixIn(boom, clank(rng, 115.0, 0.6), 0.5);
    // Three repeats at 90, 180 and 270 ms, at levels 0.35, about 0.12 and about 0.043, for the
    // corridor's ring.
    echo(boom, 0.09, 0.35, 3);
    mixIn(s, boom, 1.0, 0.88);
    return s;
}

Signal doorHit(Rng& rng) {
    // A long, low clank for the door itself, with a crack and a thud at the moment of the blow.
    Signal s = clank(rng, 240.0, 0.45);
    Signal crack = whiteNoise(0.05, rng);
    filter(crack, Filter::Highpass, constant(1200.0));
    mixIn(s, strike(crack, 0.0005, 0.012), 1.2);
    mixIn(s, thud(110.0, 0.2), 0.8);
    return s;
}

Signal pip(Rng& /*rng*/) {
    // Does not use the generator. A 1760 Hz tone with a quiet octave above it at 0.15.
    Signal s = oscillator(Wave::Sine, 0.09, constant(1760.0));
    mixIn(s, oscillator(Wave::Sine, 0.09, constant(3520.0)), 0.15);
    return envelope(s, {{0.0, 0.0}, {0.004, 1.0}, {0.06, 0.6}, {0.09, 0.0}});
}

Signal select(Rng& rng) {
    // A 30 ms noise burst forms the radio squelch at the start.
    Signal squelch = whiteNoise(0.03, rng);
    filter(squelch, Filter::Bandpass, constant(2500.0), 1.0);
    Signal s = strike(squelch, 0.001, 0.008);
    gain(s, 0.5);
    // Two notes, 660 Hz at 20 ms and 990 Hz at 100 ms, rise by a 3:2 ratio.
    for (const auto& [hz, at] : {std::pair{660.0, 0.02}, std::pair{990.0, 0.1}}) {
        Signal note = oscillator(Wave::Square, 0.08, constant(hz));
        filter(note, Filter::Lowpass, constant(2600.0));
        envelope(note, {{0.0, 0.0}, {0.005, 1.0}, {0.065, 0.8}, {0.08, 0.0}});
        mixIn(s, note, 0.6, at);
    }
    return s;
}

Signal blip(Rng& /*rng*/) {
    // Does not use the generator. The ping sags by about 6 percent and carries a faint octave.
    Signal s = oscillator(Wave::Sine, 0.2, glide(1150.0, 1080.0, 0.2));
    mixIn(s, oscillator(Wave::Sine, 0.2, glide(2300.0, 2160.0, 0.2)), 0.2);
    strike(s, 0.003, 0.05);
    // Two echoes at 0.16 s and 0.32 s, at levels 0.4 and 0.16.
    return echo(s, 0.16, 0.4, 2);
}

Signal click(Rng& rng) {
    // A short 420 Hz thud gives the click some body under the tick.
    Signal s = tick(rng, 2600.0);
    mixIn(s, thud(420.0, 0.03), 0.4);
    return s;
}

}  // namespace vaskorr::sound
