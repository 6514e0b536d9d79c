/*
 * Synthesises sounds sample by sample and adds them onto what the buffer already holds, so layers
 * can overlap in any order. Each layer turns its start time into a sample index, then multiplies a
 * source, either filtered noise or a sine, by an envelope and a gain. Nothing extends the buffer:
 * a layer that runs past its end is cut there. Noise layers draw from the caller's generator, so
 * the order of calls decides which random values each one gets.
 */
#include "Layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Envelopes.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this a decaying layer is inaudible and its loop stops.
constexpr double kSilence = 1e-5;

// A start beyond the buffer becomes out.size(), so the loops that begin here run zero times.
std::size_t Begin(const Buffer& out, double at) {
    return std::min(ToSamples(at), out.size());
}

double SecondsAfter(std::size_t n, std::size_t begin) {
    return static_cast<double>(n - begin) / kSampleRate;
}

}  // namespace

void AddWhoosh(Buffer& out, const Whoosh& whoosh, Rng& rng) {
    const std::size_t begin = Begin(out, whoosh.start);
    const std::size_t end = std::min(out.size(), begin + ToSamples(whoosh.length));
    Biquad band(Biquad::Kind::BandPass, whoosh.fromHz, whoosh.q);
    const double span = static_cast<double>(end - begin);
    for (std::size_t n = begin; n < end; ++n) {
        const double u = static_cast<double>(n - begin) / span;
        // Equal steps of u multiply the frequency by equal ratios: a sweep from 1600 to 6400 Hz is
        // at 3200 Hz when u is 0.5. Both ends must be above zero.
        band.Tune(whoosh.fromHz * std::pow(whoosh.toHz / whoosh.fromHz, u));
        out[n] += whoosh.gain * Hump(u, whoosh.peakAt) * band.Process(rng.Noise());
    }
}

// `filter` is taken by value, so the burst changes its own copy's memory and not the caller's.
void AddNoiseBurst(Buffer& out, const NoiseBurst& burst, Biquad filter, Rng& rng) {
    const std::size_t begin = Begin(out, burst.at);
    for (std::size_t n = begin; n < out.size(); ++n) {
        const double t = SecondsAfter(n, begin);
        const double env = AttackDecay(t, burst.attack, burst.tau);
        // The envelope also starts at 0, so without the attack test the loop would stop at its
        // first sample.
        if (t > burst.attack && env < kSilence) break;
        out[n] += burst.gain * env * filter.Process(rng.Noise());
    }
}

void AddGlide(Buffer& out, const Glide& glide) {
    const std::size_t begin = Begin(out, glide.at);
    double phase = 0.0;
    for (std::size_t n = begin; n < out.size(); ++n) {
        const double t = SecondsAfter(n, begin);
        const double env = AttackDecay(t, glide.attack, glide.tau);
        if (t > glide.attack && env < kSilence) break;
        out[n] += glide.gain * env * std::sin(phase);
        const double hz = glide.toHz + (glide.fromHz - glide.toHz) * std::exp(-t / glide.glideTau);
        // Phase is summed step by step because the pitch changes; sin(kTwoPi * hz * t) with a
        // moving hz would bend the pitch wrongly. Wrapping at a full turn keeps the value small.
        phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
    }
}

void AddTone(Buffer& out, double at, double hz, std::span<const Partial> partials, double attack,
             double gain) {
    const std::size_t begin = Begin(out, at);
    for (const Partial& partial : partials) {
        const double partialHz = hz * partial.ratio;
        // Partials above 19845 Hz are dropped, since those past 22050 Hz would fold back as false
        // lower tones.
        if (partialHz > 0.45 * kSampleRate) continue;
        for (std::size_t n = begin; n < out.size(); ++n) {
            const double t = SecondsAfter(n, begin);
            const double env = AttackDecay(t, attack, partial.tau);
            if (t > attack && env < kSilence) break;
            out[n] += gain * partial.amp * env * std::sin(kTwoPi * partialHz * t);
        }
    }
}

void AddFlick(Buffer& out, double at, double centreHz, double gain, Rng& rng) {
    AddNoiseBurst(out, {.at = at, .attack = 0.0008, .tau = 0.005, .gain = gain},
                  Biquad(Biquad::Kind::BandPass, centreHz, 1.5), rng);
    AddGlide(out, {.at = at,
                   .fromHz = 320,
                   .toHz = 180,
                   .glideTau = 0.006,
                   .attack = 0.001,
                   .tau = 0.008,
                   .gain = 0.15 * gain});
}

}  // namespace soundgen
