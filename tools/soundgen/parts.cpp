// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

#include <cmath>

namespace vaskorr::sound {

Signal thud(double hz, double seconds) {
    // The sine falls from 1.8 × hz to 0.6 × hz over the first 60 percent of the length. For
    // example, thud(75, 0.28) sweeps from 135 to 45 Hz over 0.168 s.
    Signal s = oscillator(Wave::Sine, seconds, glide(hz * 1.8, hz * 0.6, seconds * 0.6));
    // 2 ms attack, then a decay whose time constant is a quarter of the length.
    return strike(s, 0.002, seconds / 4.0);
}

Signal clank(Rng& rng, double hz, double seconds) {
    // Partials at 1, 2.76, 5.40 and 8.93 times hz are not whole multiples, which gives the
    // metallic sound. The higher ones are quieter and decay faster.
    Signal s = ring(seconds, {{hz, 1.0, seconds / 3.0},
                              {hz * 2.76, 0.6, seconds / 5.0},
                              {hz * 5.40, 0.35, seconds / 8.0},
                              {hz * 8.93, 0.2, seconds / 11.0}});
    Signal scrape = whiteNoise(0.03, rng);
    // The scrape is centred three times above the base pitch.
    filter(scrape, Filter::Bandpass, constant(hz * 3.0), 1.5);
    mixIn(s, strike(scrape, 0.0005, 0.008), 1.2);
    return s;
}

Signal tick(Rng& rng, double hz) {
    Signal s = whiteNoise(0.03, rng);
    filter(s, Filter::Bandpass, constant(hz), 2.0);
    // A faint ring at half the pitch adds a little body under the noise.
    mixIn(s, ring(0.03, {{hz * 0.5, 0.5, 0.006}}));
    return strike(s, 0.0003, 0.005);
}

Signal gunshot(Rng& rng, double weight) {
    // The weight scales every tail. For weight 1.8, tail is 0.09 s, the body lasts 0.54 s with its
    // cutoff falling from about 2778 to 250 Hz over 0.27 s, and the boom sits near 78 Hz.
    const double tail = 0.05 * weight;
    Signal crack = whiteNoise(0.04, rng);
    filter(crack, Filter::Highpass, constant(1800.0));
    strike(crack, 0.0005, 0.010);

    Signal body = whiteNoise(6.0 * tail, rng);
    filter(body, Filter::Lowpass, glide(5000.0 / weight, 250.0, 3.0 * tail), 0.9);
    strike(body, 0.001, tail);

    Signal boom = thud(140.0 / weight, 6.0 * tail);
    saturate(boom, 2.0);

    // The crack is copied as the base; the mixIn calls then lengthen it to fit the longer body and
    // boom.
    Signal s = crack;
    mixIn(s, body, 1.3);
    mixIn(s, boom, 0.9);
    return s;
}

Signal whoosh(Rng& rng, double seconds, double lowHz, double highHz, double q) {
    Signal s = whiteNoise(seconds, rng);
    // The exponent 4x(1 − x) is 0 at both ends and 1 at the midpoint, so the centre rises from
    // lowHz to highHz and back. At a quarter of the way the exponent is 0.75.
    const Curve centre = [=](double t) {
        const double x = t / seconds;
        return lowHz * std::pow(highHz / lowHz, 4.0 * x * (1.0 - x));
    };
    filter(s, Filter::Bandpass, centre, q);
    return envelope(s, {{0.0, 0.0}, {seconds * 0.45, 1.0}, {seconds, 0.0}});
}

Signal voice(Rng& rng, double seconds, const Curve& pitch, std::initializer_list<double> formants,
             double q) {
    Signal source = oscillator(Wave::Saw, seconds, pitch);
    // 15 percent noise adds breath to the buzzing source.
    mixIn(source, whiteNoise(seconds, rng), 0.15);
    Signal s = silence(seconds);
    double level = 1.0;
    for (double hz : formants) {
        // The copy is needed because filter works in place, and each formant must be cut from the
        // unfiltered source.
        Signal band = source;
        mixIn(s, filter(band, Filter::Bandpass, constant(hz), q), level);
        // Formant levels fall as 1, 0.6, 0.36 and so on, in the order they are given.
        level *= 0.6;
    }
    return s;
}

Signal crackle(Rng& rng, double seconds, int count, double hz) {
    Signal s = silence(seconds);
    for (int i = 0; i < count; ++i) {
        // Keeping the start at least 30 ms before the end lets each 30 ms tick fit inside the
        // requested time.
        const double at = rng.between(0.0, seconds - 0.03);
        mixIn(s, tick(rng, hz * rng.between(0.7, 1.4)), rng.between(0.3, 1.0), at);
    }
    return s;
}

}  // namespace vaskorr::sound
