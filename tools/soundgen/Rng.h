#pragma once

#include <cstdint>

namespace soundgen {

// SplitMix64: a small fixed-seed generator, so every run writes the same bytes.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [lo, hi).
    double Uniform(double lo, double hi) {
        const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
        return lo + (hi - lo) * unit;
    }

    // White noise sample in [-1, 1).
    double Noise() { return Uniform(-1.0, 1.0); }

  private:
    std::uint64_t state_;
};

}  // namespace soundgen
