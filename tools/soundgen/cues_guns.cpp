// SPDX-License-Identifier: GPL-3.0-or-later
// The guns: storm kinter bursts, the rotary assault cannon, overwatch fire, ricochets of missed
// shots, jams, the heavy flamer and the handling of weapons.
#include "parts.h"
#include "recipes.h"

#include <cmath>

namespace vaskorr::sound {

namespace {

// A burst of shots at a fixed interval, with a little variation from shot to shot.
Signal burst(Rng& rng, int shots, double interval, double weight) {
    Signal s;
    for (int i = 0; i < shots; ++i)
        mixIn(s, gunshot(rng, weight * rng.between(0.92, 1.08)), rng.between(0.85, 1.0),
              interval * i);
    return s;
}

// How a spent bolt sings off the hull: its pitch path, tumble and grit.
struct Whine {
    double fromHz;
    double toHz;
    double seconds;
    double flutterHz;
    double flutterDepth;
    double noisiness;  // 0 a pure whistle, 1 all rushing noise
};

Signal whine(Rng& rng, const Whine& w) {
    const Curve pitch = wobble(glide(w.fromHz, w.toHz, w.seconds), w.flutterHz, w.flutterDepth);
    Signal s = oscillator(Wave::Sine, w.seconds, pitch);
    gain(s, 1.0 - w.noisiness);
    Signal rush = whiteNoise(w.seconds, rng);
    mixIn(s, filter(rush, Filter::Bandpass, pitch, 6.0), 4.0 * w.noisiness);
    return envelope(s, {{0.0, 0.0}, {0.012, 1.0}, {w.seconds * 0.4, 0.7}, {w.seconds, 0.0}});
}

// The bolt striking the wall before it flies off.
Signal impact(Rng& rng, double hz) {
    Signal s = tick(rng, hz);
    Signal crack = whiteNoise(0.04, rng);
    filter(crack, Filter::Highpass, constant(hz * 0.5));
    mixIn(s, strike(crack, 0.0005, 0.006), 0.8);
    return s;
}

Signal ricochet(Rng& rng, double impactHz, const Whine& w) {
    Signal s = impact(rng, impactHz);
    mixIn(s, whine(rng, w), 0.7, 0.006);
    return s;
}

}  // namespace

Signal stormKinter(Rng& rng) {
    Signal s = burst(rng, 3, 0.11, 1.0);
    return echo(s, 0.07, 0.25, 2);
}

Signal assaultCannon(Rng& rng) {
    // The barrels spin up, fire a stream of heavy rounds and spin down again.
    constexpr double kLength = 1.05;
    const Curve spin = [](double t) {
        if (t < 0.2) return 150.0 * std::pow(650.0 / 150.0, t / 0.2);
        if (t < 0.85) return 650.0;
        return 650.0 * std::pow(200.0 / 650.0, (t - 0.85) / 0.2);
    };
    Signal s = oscillator(Wave::Saw, kLength, spin);
    filter(s, Filter::Lowpass, constant(1800.0));
    envelope(s, {{0.0, 0.0}, {0.15, 1.0}, {0.9, 0.8}, {kLength, 0.0}});
    gain(s, 0.12);
    mixIn(s, burst(rng, 11, 0.06, 1.8), 1.0, 0.17);
    return s;
}

Signal overwatchShot(Rng& rng) {
    // A targeting chirp, then a snap burst of two.
    Signal s;
    for (double at : {0.0, 0.05}) {
        Signal beep = oscillator(Wave::Square, 0.03, constant(2000.0));
        filter(beep, Filter::Lowpass, constant(4000.0));
        mixIn(s, envelope(beep, {{0.0, 0.0}, {0.003, 1.0}, {0.025, 1.0}, {0.03, 0.0}}), 0.3, at);
    }
    Signal shots = burst(rng, 2, 0.09, 1.25);
    mixIn(s, echo(shots, 0.08, 0.3, 2), 1.0, 0.11);
    return s;
}

Signal ricochet1(Rng& rng) {
    return ricochet(rng, 3000.0, {3200.0, 1400.0, 0.35, 0.0, 0.0, 0.2});
}

Signal ricochet2(Rng& rng) {
    return ricochet(rng, 2200.0, {2400.0, 700.0, 0.6, 7.0, 0.04, 0.3});
}

Signal ricochet3(Rng& rng) {
    return ricochet(rng, 4000.0, {4200.0, 2600.0, 0.25, 35.0, 0.08, 0.1});
}

Signal ricochet4(Rng& rng) {
    // Off the wall and off the deck: two pings, the second lower.
    Signal s = ricochet(rng, 3500.0, {2800.0, 1200.0, 0.22, 0.0, 0.0, 0.25});
    mixIn(s, ricochet(rng, 2500.0, {1900.0, 900.0, 0.3, 12.0, 0.03, 0.25}), 0.8, 0.2);
    return s;
}

Signal ricochet5(Rng& rng) {
    // A heavy, noisy zing off a thick frame.
    Signal s = ricochet(rng, 1500.0, {1500.0, 480.0, 0.5, 4.0, 0.05, 0.6});
    mixIn(s, clank(rng, 700.0, 0.15), 0.4);
    return s;
}

Signal jam(Rng& rng) {
    // The feed grinds on a stuck round, locks with a dull chunk, and the drive whines down.
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 5; ++i) {
        mixIn(s, tick(rng, 2400.0 - 250.0 * i), 0.8, at);
        at += rng.between(0.025, 0.05);
    }
    mixIn(s, thud(150.0, 0.18), 0.9, at);
    mixIn(s, clank(rng, 480.0, 0.12), 0.5, at);
    Signal drive = oscillator(Wave::Saw, 0.25, glide(320.0, 110.0, 0.25));
    filter(drive, Filter::Lowpass, constant(1500.0));
    mixIn(s, strike(drive, 0.005, 0.08), 0.25, at);
    return s;
}

Signal flamer(Rng& rng) {
    constexpr double kLength = 1.1;
    // 1. The pilot light catches with a soft fwump.
    Signal s = tick(rng, 3000.0);
    Signal fwump = whiteNoise(0.25, rng);
    filter(fwump, Filter::Lowpass, glide(300.0, 1500.0, 0.1));
    mixIn(fwump, thud(60.0, 0.25), 0.8);
    mixIn(s, strike(fwump, 0.02, 0.08), 0.9, 0.03);

    // 2. The roar of burning fuel, flickering as it goes.
    Signal roar = whiteNoise(kLength, rng);
    filter(roar, Filter::Lowpass, wobble(constant(1100.0), 3.0, 0.25), 0.8);
    Signal flicker = smoothNoise(kLength, 25.0, rng);
    for (double& v : flicker) v = 0.7 + 0.3 * v;
    modulate(roar, flicker);
    mixIn(roar, crackle(rng, kLength, 14, 2500.0), 0.25);
    envelope(roar, {{0.0, 0.0}, {0.12, 1.0}, {0.85, 0.85}, {kLength, 0.0}});
    mixIn(s, roar, 1.0, 0.05);

    // 3. The pressurised jet hissing out of the nozzle.
    Signal jet = whiteNoise(kLength, rng);
    filter(jet, Filter::Bandpass, constant(5000.0), 1.0);
    envelope(jet, {{0.0, 0.0}, {0.1, 1.0}, {0.8, 0.7}, {0.95, 0.0}});
    mixIn(s, jet, 0.25, 0.05);
    return s;
}

Signal setOverwatch(Rng& rng) {
    // The gun braces with a ka-chunk and its targeter charges with a rising hum.
    Signal s = tick(rng, 1800.0);
    mixIn(s, clank(rng, 600.0, 0.12), 0.6, 0.06);
    Signal charge = oscillator(Wave::Triangle, 0.22, glide(500.0, 1500.0, 0.2));
    modulate(charge, oscillator(Wave::Sine, 0.22, constant(30.0)));
    envelope(charge, {{0.0, 0.0}, {0.05, 1.0}, {0.18, 1.0}, {0.22, 0.0}});
    mixIn(s, charge, 0.5, 0.14);
    return s;
}

Signal clearJam(Rng& rng) {
    // The action racked back along its rail, then the bolt snaps home.
    Signal scrape = whiteNoise(0.16, rng);
    filter(scrape, Filter::Bandpass, glide(900.0, 2600.0, 0.16), 2.0);
    Signal s = envelope(scrape, {{0.0, 0.0}, {0.03, 1.0}, {0.14, 0.8}, {0.16, 0.0}});
    gain(s, 0.6);
    mixIn(s, tick(rng, 3200.0), 0.8, 0.17);
    mixIn(s, clank(rng, 900.0, 0.1), 0.5, 0.17);
    mixIn(s, clank(rng, 650.0, 0.14), 0.8, 0.3);
    mixIn(s, thud(180.0, 0.1), 0.5, 0.3);
    return s;
}

Signal reload(Rng& rng) {
    // Magazine released and drawn out, a fresh one slammed in, the charging handle pulled.
    Signal s = tick(rng, 2200.0);
    Signal slide = whiteNoise(0.12, rng);
    filter(slide, Filter::Bandpass, glide(1200.0, 1800.0, 0.12), 1.5);
    mixIn(s, envelope(slide, {{0.0, 0.0}, {0.02, 1.0}, {0.1, 0.6}, {0.12, 0.0}}), 0.4, 0.04);
    mixIn(s, thud(200.0, 0.14), 0.9, 0.34);
    mixIn(s, clank(rng, 350.0, 0.14), 0.5, 0.34);
    mixIn(s, tick(rng, 3000.0), 0.9, 0.56);
    mixIn(s, clank(rng, 1100.0, 0.1), 0.5, 0.56);
    return s;
}

}  // namespace vaskorr::sound
