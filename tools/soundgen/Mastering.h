#pragma once

#include <cstdint>
#include <vector>

#include "Buffer.h"

namespace soundgen {

// Fade-in applied to every sound, short enough to keep its attack.
inline constexpr double kFadeInSeconds = 0.002;

// Turns a mixed signal into 16-bit samples: fades in over kFadeInSeconds and out over
// `fadeOutSeconds` so both ends are zero, removes the DC offset, and scales the peak to `peakDbfs`.
std::vector<std::int16_t> Master(Buffer signal, double peakDbfs, double fadeOutSeconds);

// Full-scale value of a peak given in dBFS.
std::int16_t PeakSample(double peakDbfs);

}  // namespace soundgen
