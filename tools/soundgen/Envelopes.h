#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// Smooth rise from 0 to 1 over `seconds` (raised sine), then 1.
inline double Rise(double t, double seconds) {
    if (t >= seconds) return 1.0;
    const double s = std::sin(0.5 * std::numbers::pi * t / seconds);
    return s * s;
}

// Smooth attack followed by an exponential decay with time constant `tau`.
inline double AttackDecay(double t, double attack, double tau) {
    return Rise(t, attack) * std::exp(-std::max(0.0, t - attack) / tau);
}

// Asymmetric smooth hump over u in [0, 1], 0 at both ends and 1 at `peakAt`.
inline double Hump(double u, double peakAt) {
    if (u <= peakAt) return Rise(u, peakAt);
    const double c = std::cos(0.5 * std::numbers::pi * (u - peakAt) / (1.0 - peakAt));
    return c * c;
}

}  // namespace soundgen
