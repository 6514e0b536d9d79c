/*
 * Derives filter coefficients from a frequency and runs samples through them one at a time. Tune
 * leaves z1_ and z2_ alone, so a sweep can retune between samples without losing the filter's
 * memory.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Buffer.h"

namespace soundgen {

Biquad::Biquad(Kind kind, double hz, double q) : kind_(kind), q_(q) {
    Tune(hz);
}

void Biquad::Tune(double hz) {
    // The clamp ends at 19845 Hz, below the 22050 Hz Nyquist limit, so alpha stays positive for a
    // positive q_.
    const double w0 = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q_);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1.0 - c) / 2.0;
            b1_ = 1.0 - c;
            b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0 + c) / 2.0;
            b1_ = -(1.0 + c);
            b2_ = b0_;
            break;
        case Kind::BandPass:
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
    const double y = b0_ * x + z1_;
    // z1_ goes first because it needs the z2_ of the previous sample.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace soundgen
