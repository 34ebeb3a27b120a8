// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vaskorr::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Length of one sample in seconds; timeOf and the oscillator phase steps use it.
constexpr double kDt = 1.0 / kSampleRate;

double timeOf(std::size_t i) {
    return static_cast<double>(i) * kDt;
}

// Smooths the step of a saw or square at its wrap point so the top harmonics do not fold back
// into audible whistles (polynomial band-limited step).
double polyBlep(double phase, double step) {
    // Just after the wrap, x runs from 0 to 1 and the correction goes from −1 to 0. Just before
    // the wrap, x runs from −1 to 0 and the correction goes from 0 to 1. Away from the wrap it
    // adds nothing.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// triState belongs to the caller and must persist between samples, because the triangle is
// integrated from them.
double waveSample(Wave wave, double phase, double step, double& triState) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, step);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // Corrects two edges: the rise at phase 0 and, through the shifted phase, the fall at
            // 0.5.
            v += polyBlep(phase, step);
            v -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
            return v;
        }
        case Wave::Triangle: {
            // A leaky integral of the band-limited square.
            double sq = phase < 0.5 ? 1.0 : -1.0;
            sq += polyBlep(phase, step);
            sq -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
            // Over a half cycle of about 1/(2·step) samples, the 4·step gain makes a swing of
            // about 2, so roughly −1 to 1. The (1 − step) leak stops the integral from drifting
            // away.
            triState = step * 4.0 * sq + (1.0 - step) * triState;
            return triState;
        }
    }
    return 0.0;
}

struct Biquad {
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

Biquad design(Filter kind, double hz, double q) {
    // Clamping the cutoff to between 10 Hz and 0.45 of the sample rate keeps w0 below Nyquist,
    // whatever curve a caller passes.
    const double f = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double w0 = kTwoPi * f / kSampleRate;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    Biquad c;
    switch (kind) {
        case Filter::Lowpass:
            c.b0 = (1.0 - cosw) / 2.0;
            c.b1 = 1.0 - cosw;
            c.b2 = c.b0;
            break;
        case Filter::Highpass:
            c.b0 = (1.0 + cosw) / 2.0;
            c.b1 = -(1.0 + cosw);
            c.b2 = c.b0;
            break;
        case Filter::Bandpass:
            c.b0 = alpha;
            c.b1 = 0.0;
            c.b2 = -alpha;
            break;
    }
    // Every coefficient is divided by a0, so the difference equation in filter needs no separate
    // a0 term.
    c.b0 /= a0;
    c.b1 /= a0;
    c.b2 /= a0;
    c.a1 = -2.0 * cosw / a0;
    c.a2 = (1.0 - alpha) / a0;
    return c;
}

void removeDc(Signal& s) {
    double prevIn = 0.0;
    double prevOut = 0.0;
    for (double& v : s) {
        // One-pole high-pass: it follows changes in the input and lets any constant offset die
        // away at 0.995 per sample.
        const double out = v - prevIn + 0.995 * prevOut;
        prevIn = v;
        prevOut = out;
        v = out;
    }
}

// Drops a tail that has decayed below hearing (60 dB under the peak).
void trimTail(Signal& s) {
    // 1e-3 of the peak is 60 dB down. An all-zero signal has a threshold of 0, so nothing is
    // trimmed from it.
    const double quiet = peakOf(s) * 1e-3;
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < quiet) --end;
    s.resize(end);
}

void fadeEdges(Signal& s) {
    // A 2 ms fade-in and an 8 ms fade-out, each clamped to the signal's length; the very first and
    // last samples become zero.
    const std::size_t in = std::min(samplesFor(0.002), s.size());
    const std::size_t out = std::min(samplesFor(0.008), s.size());
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

// Below half the ceiling the signal passes untouched; above, it bends smoothly (tanh) towards
// the ceiling without ever reaching it.
double softLimit(double x) {
    constexpr double knee = 0.5 * kCeiling;
    const double mag = std::fabs(x);
    if (mag <= knee) return x;
    // Example: an input at the ceiling comes out at 0.5C + 0.5C·tanh(1), about 0.88C, where C is
    // the ceiling.
    const double bent = knee + (kCeiling - knee) * std::tanh((mag - knee) / (kCeiling - knee));
    return std::copysign(bent, x);
}

// Brings the last few milliseconds down to zero, so a decay cut short does not end in a click.
void taper(Signal& s) {
    // The taper lasts 12 ms or an eighth of the signal, whichever is longer, capped at the
    // signal's length.
    const std::size_t n = std::min(std::max(samplesFor(0.012), s.size() / 8), s.size());
    for (std::size_t i = 0; i < n; ++i)
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(n);
}

}  // namespace

std::size_t samplesFor(double seconds) {
    // Rounds to the nearest sample; zero or negative times give zero samples.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

std::uint64_t Rng::next() {
    // Adds a fixed odd increment to the state, then scrambles the result with xor-shift and
    // multiply steps. Equal seeds always give equal streams.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Takes the top 53 bits, scaled by 2^−53, which gives a double in [0, 1) with every step
    // exactly representable.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Rng::between(double low, double high) {
    // Result lies in [low, high).
    return low + (high - low) * uniform();
}

Curve constant(double value) {
    return [value](double) { return value; };
}

Curve glide(double from, double to, double over) {
    // Exponential path: at half of over it is the geometric mean, e.g. glide(1300, 180, 0.95) at
    // 0.475 s is about 484 Hz. Clamping holds to after over. from must be non-zero.
    return [=](double t) { return from * std::pow(to / from, std::clamp(t / over, 0.0, 1.0)); };
}

Curve ramp(double from, double to, double over) {
    // Straight-line counterpart of glide, held at to after over.
    return [=](double t) { return from + (to - from) * std::clamp(t / over, 0.0, 1.0); };
}

Curve wobble(Curve base, double rateHz, double depth) {
    return [base = std::move(base), rateHz, depth](double t) {
        // Multiplies the base, so depth 0.05 swings the value by 5 percent around the base.
        return base(t) * (1.0 + depth * std::sin(kTwoPi * rateHz * t));
    };
}

Signal oscillator(Wave wave, double seconds, const Curve& hz) {
    Signal s(samplesFor(seconds));
    double phase = 0.0;
    double triState = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The clamp keeps the step nonzero, which polyBlep divides by, and below half a cycle per
        // sample, so a single subtraction always wraps the phase.
        const double step = std::clamp(hz(timeOf(i)) * kDt, 1e-6, 0.49);
        s[i] = waveSample(wave, phase, step, triState);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
    return s;
}

Signal whiteNoise(double seconds, Rng& rng) {
    Signal s(samplesFor(seconds));
    for (double& v : s) v = rng.between(-1.0, 1.0);
    return s;
}

Signal smoothNoise(double seconds, double rateHz, Rng& rng) {
    Signal s(samplesFor(seconds));
    // Fraction of a segment covered per sample; a new random target is drawn rateHz times per
    // second.
    const double perSample = rateHz * kDt;
    double from = rng.between(-1.0, 1.0);
    double to = rng.between(-1.0, 1.0);
    double pos = 0.0;
    for (double& v : s) {
        // The raised-cosine blend eases between targets. As a blend of two values in [−1, 1], the
        // output stays in that range.
        const double blend = 0.5 - 0.5 * std::cos(std::numbers::pi * pos);
        v = from + (to - from) * blend;
        pos += perSample;
        if (pos >= 1.0) {
            pos -= 1.0;
            from = to;
            to = rng.between(-1.0, 1.0);
        }
    }
    return s;
}

Signal ring(double seconds, std::initializer_list<Partial> partials) {
    Signal s(samplesFor(seconds));
    for (const Partial& p : partials) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = timeOf(i);
            // Each partial is a sine that decays as exp(−t/decay); the partials are summed sample
            // by sample.
            s[i] += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * p.hz * t);
        }
    }
    taper(s);
    return s;
}

Signal& envelope(Signal& s, std::initializer_list<std::pair<double, double>> points) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        double level = 0.0;
        const std::pair<double, double>* prev = nullptr;
        for (const auto& p : points) {
            if (t < p.first) {
                // Before the first point the first level is used. Between points the level is
                // interpolated linearly, so points must be in ascending time order.
                level = prev == nullptr
                            ? p.second
                            : prev->second + (p.second - prev->second) * (t - prev->first) /
                                                 (p.first - prev->first);
                break;
            }
            prev = &p;
        }
        // If no point lies after t, level stays 0, so everything past the last point is silenced.
        s[i] *= level;
    }
    return s;
}

Signal& strike(Signal& s, double attack, double tau) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // A linear rise over attack, then an exponential fall with time constant tau measured from
        // the end of the attack.
        s[i] *= t < attack ? t / attack : std::exp(-(t - attack) / tau);
    }
    taper(s);
    return s;
}

Signal& gain(Signal& s, double factor) {
    for (double& v : s) v *= factor;
    return s;
}

Signal& modulate(Signal& s, const Signal& by) {
    // Stops at the shorter of the two signals; samples of s past the end of by are left unchanged.
    for (std::size_t i = 0; i < s.size() && i < by.size(); ++i) s[i] *= by[i];
    return s;
}

Signal& saturate(Signal& s, double drive) {
    const double norm = std::tanh(drive);
    // tanh(drive·v) divided by tanh(drive) keeps ±1 at ±1 and rounds off everything in between.
    for (double& v : s) v = std::tanh(drive * v) / norm;
    return s;
}

Signal& echo(Signal& s, double delay, double feedback, int repeats) {
    // Echoing the dry copy means each repeat copies the original, not earlier echoes. Repeat r
    // comes at delay·r and level feedback^r.
    const Signal dry = s;
    double level = 1.0;
    for (int r = 1; r <= repeats; ++r) {
        level *= feedback;
        mixIn(s, dry, level, delay * r);
    }
    return s;
}

Signal& filter(Signal& s, Filter kind, const Curve& hz, double q) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The coefficients are recomputed every sample so the cutoff can follow the curve; the
        // filter's history carries over between designs.
        const Biquad c = design(kind, hz(timeOf(i)), q);
        const double x = s[i];
        const double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s[i] = y;
    }
    return s;
}

void mixIn(Signal& into, const Signal& part, double level, double at) {
    const std::size_t start = samplesFor(at);
    // Grows into with zeros when part runs past its end; it never shrinks.
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += level * part[i];
}

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0);
}

double peakOf(const Signal& s) {
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

double loudestRms(const Signal& s) {
    if (s.empty()) return 0.0;
    // The window is 50 ms, or the whole signal if it is shorter.
    const std::size_t window = std::min(samplesFor(0.05), s.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += s[i] * s[i];
    double best = sum;
    for (std::size_t i = window; i < s.size(); ++i) {
        // A sliding sum: each step adds the newest square and drops the oldest.
        sum += s[i] * s[i] - s[i - window] * s[i - window];
        best = std::max(best, sum);
    }
    // Floating-point rounding in the running sum can leave a tiny negative value, which the max
    // keeps out of sqrt.
    return std::sqrt(std::max(best, 0.0) / static_cast<double>(window));
}

double perceivedLoudness(const Signal& s) {
    Signal heard = s;
    // Works on a copy; the 120 Hz high-pass makes deep bass count less towards loudness.
    return loudestRms(filter(heard, Filter::Highpass, constant(120.0)));
}

Signal master(Signal s) {
    // The DC filter runs before trimming and fading, so the trimmed and faded end is the one
    // written out.
    removeDc(s);
    trimTail(s);
    fadeEdges(s);
    const double rms = perceivedLoudness(s);
    const double peak = peakOf(s);
    // A silent signal is returned as it is, which also avoids dividing by zero.
    if (rms <= 0.0 || peak <= 0.0) return s;
    // Sharp transients (clicks, pips) would need a huge gain to match the loudness of a roar;
    // they may push at most 6 dB into the soft limiter and stay a little quieter instead.
    const double level = std::min(kTargetRms / rms, 2.0 * kCeiling / peak);
    for (double& v : s) v = softLimit(v * level);
    return s;
}

std::vector<std::int16_t> toPcm16(const Signal& s) {
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const long v = std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0);
        // Clamping to ±32766 keeps the range symmetric, so −32768 never appears.
        pcm[i] = static_cast<std::int16_t>(std::clamp(v, -32766L, 32766L));
    }
    return pcm;
}

}  // namespace vaskorr::sound
