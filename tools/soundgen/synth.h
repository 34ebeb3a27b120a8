// SPDX-License-Identifier: GPL-3.0-or-later
// A small synthesis toolkit for the game's sound cues: oscillators, seeded noise, envelopes,
// filters, pitch curves, mixing and the final mastering to an even loudness. Everything works on
// mono signals of doubles at one sample rate and is fully deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vaskorr::sound {

inline constexpr int kSampleRate = 22050;

using Signal = std::vector<double>;

// A value that changes over time (seconds since the start of the signal): pitch, cutoff, depth.
using Curve = std::function<double(double seconds)>;

// Number of samples in a stretch of the given length.
std::size_t samplesFor(double seconds);

// Seeded generator for noise and small random variations (SplitMix64): the same seed gives the
// same sound on every machine and every build.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                         // [0, 1)
    double between(double low, double high);  // [low, high)

  private:
    std::uint64_t state_;
};

// --- Curves -----------------------------------------------------------------------------------

Curve constant(double value);
// Exponential glide from one value to another over the given time, then holds; pitch sweeps
// sound even this way because the ear hears ratios.
Curve glide(double from, double to, double over);
// Straight-line ramp, then holds.
Curve ramp(double from, double to, double over);
// The base curve scaled by (1 + depth * sin(2 pi rate t)): vibrato, warble, flutter.
Curve wobble(Curve base, double rateHz, double depth);

// --- Sources ----------------------------------------------------------------------------------

enum class Wave { Sine, Triangle, Saw, Square };

// A band-limited oscillator following a frequency curve (Hz).
Signal oscillator(Wave wave, double seconds, const Curve& hz);
Signal whiteNoise(double seconds, Rng& rng);
// Random values in [-1, 1] joined smoothly at the given rate: flicker, grit, rumble.
Signal smoothNoise(double seconds, double rateHz, Rng& rng);
// A sum of decaying sine partials (frequency, relative level, decay time): bells, clangs, rings.
// The last few milliseconds are tapered to zero.
struct Partial {
    double hz;
    double level;
    double decay;
};
Signal ring(double seconds, std::initializer_list<Partial> partials);

// --- Shaping (in place, returning the signal for chaining) -----------------------------------

// Piecewise-linear envelope through (seconds, level) points; zero after the last point.
Signal& envelope(Signal& s, std::initializer_list<std::pair<double, double>> points);
// Linear attack to full level, then exponential decay with time constant tau (seconds), tapered
// to zero at the very end.
Signal& strike(Signal& s, double attack, double tau);
Signal& gain(Signal& s, double factor);
// Multiplies sample by sample; the modulator is taken as 1 beyond its end.
Signal& modulate(Signal& s, const Signal& by);
// Soft saturation: growl, crunch and radio grit.
Signal& saturate(Signal& s, double drive);
// Decaying repeats of the signal, each delayed by the given time.
Signal& echo(Signal& s, double delay, double feedback, int repeats);

// --- Filters (resonant biquads with per-sample cutoff, so cutoffs can sweep) ------------------

enum class Filter { Lowpass, Highpass, Bandpass };
Signal& filter(Signal& s, Filter kind, const Curve& hz, double q = 0.707);

// --- Mixing -----------------------------------------------------------------------------------

// Adds a part into the mix starting at the given time, growing the mix as needed.
void mixIn(Signal& into, const Signal& part, double level = 1.0, double at = 0.0);
Signal silence(double seconds);

// --- Measuring and mastering ------------------------------------------------------------------

double peakOf(const Signal& s);
// RMS of the loudest 50 ms stretch: how loud a short cue sounds at its strongest.
double loudestRms(const Signal& s);

// The loudest stretch as the ear weighs it: deep rumble counts for less than it measures, so a
// thud is not made painfully loud to match a hiss.
double perceivedLoudness(const Signal& s);

// Loudness every cue is brought to (about -11 dBFS), and the ceiling no sample passes (about
// -1 dBFS).
inline constexpr double kTargetRms = 0.28;
inline constexpr double kCeiling = 0.891;

// Removes DC, fades the edges, brings the loudest stretch to the target loudness and rounds
// the peaks softly under the ceiling.
Signal master(Signal s);

// 16-bit samples, never reaching full scale.
std::vector<std::int16_t> toPcm16(const Signal& s);

}  // namespace vaskorr::sound
