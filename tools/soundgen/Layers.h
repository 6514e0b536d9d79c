#pragma once

#include <span>

#include "Biquad.h"
#include "Buffer.h"
#include "Rng.h"

// Building blocks the recipes mix together; each adds its layer into a buffer at a time in seconds.
namespace soundgen {

// Band of noise whose centre sweeps exponentially from `fromHz` to `toHz` under a smooth hump.
struct Whoosh {
    double start;
    double length;
    double fromHz;
    double toHz;
    double q;
    double peakAt;  // position of the loudest point, 0..1 of the length
    double gain;
};
void AddWhoosh(Buffer& out, const Whoosh& whoosh, Rng& rng);

// Filtered noise with a fast attack and an exponential decay.
struct NoiseBurst {
    double at;
    double attack;
    double tau;
    double gain;
};
void AddNoiseBurst(Buffer& out, const NoiseBurst& burst, Biquad filter, Rng& rng);

// Sine whose pitch falls from `fromHz` towards `toHz`: thuds, bonks and blips.
struct Glide {
    double at;
    double fromHz;
    double toHz;
    double glideTau;
    double attack;
    double tau;
    double gain;
};
void AddGlide(Buffer& out, const Glide& glide);

// One partial of an additive tone: frequency ratio to the note, level and decay time constant.
struct Partial {
    double ratio;
    double amp;
    double tau;
};
void AddTone(Buffer& out, double at, double hz, std::span<const Partial> partials, double attack,
             double gain);

// The edge of a card flicking past: a tiny band of noise over a faint low tick.
void AddFlick(Buffer& out, double at, double centreHz, double gain, Rng& rng);

}  // namespace soundgen
