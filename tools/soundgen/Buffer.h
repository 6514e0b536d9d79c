#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// A mono signal in floating point, one value per sample.
using Buffer = std::vector<double>;

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline Buffer MakeBuffer(double seconds) {
    return Buffer(ToSamples(seconds), 0.0);
}

}  // namespace soundgen
