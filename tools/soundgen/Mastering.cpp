/*
 * Turns a floating-point mix into finished 16-bit samples. The order matters: the fades come
 * first, the offset is measured on the faded signal, and the peak is taken last because both
 * earlier steps change it.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Envelopes.h"

namespace soundgen {
namespace {

// 0 at the first and last sample, 1 between the fades.
Buffer EdgeWindow(std::size_t size, double fadeOutSeconds) {
    // A fade lasts at least one sample, because Rise returns 1 at once for a length of zero and
    // the edge would not be silent.
    const double fadeIn = std::max(1.0, kFadeInSeconds * kSampleRate);
    const double fadeOut = std::max(1.0, fadeOutSeconds * kSampleRate);
    Buffer window(size);
    for (std::size_t n = 0; n < size; ++n) {
        const double fromStart = static_cast<double>(n);
        const double toEnd = static_cast<double>(size - 1 - n);
        window[n] = Rise(fromStart, fadeIn) * Rise(toEnd, fadeOut);
    }
    return window;
}

}  // namespace

// 0 dBFS gives 32767 and -6 dBFS gives 16422; a level above 0 would not fit the 16-bit result.
std::int16_t PeakSample(double peakDbfs) {
    return static_cast<std::int16_t>(std::lround(32767.0 * std::pow(10.0, peakDbfs / 20.0)));
}

std::vector<std::int16_t> Master(Buffer signal, double peakDbfs, double fadeOutSeconds) {
    std::vector<std::int16_t> samples(signal.size(), 0);
    if (signal.empty()) return samples;

    const Buffer window = EdgeWindow(signal.size(), fadeOutSeconds);
    std::transform(signal.begin(), signal.end(), window.begin(), signal.begin(), std::multiplies<>());
    // Removing the mean in the window's shape keeps the ends at zero.
    const double offset = std::accumulate(signal.begin(), signal.end(), 0.0) /
                          std::accumulate(window.begin(), window.end(), 0.0);
    for (std::size_t n = 0; n < signal.size(); ++n) signal[n] -= offset * window[n];

    const double peak = std::transform_reduce(
        signal.begin(), signal.end(), 0.0, [](double a, double b) { return std::max(a, b); },
        [](double x) { return std::abs(x); });
    // A silent signal stays all zeros and never reaches the division by its peak.
    if (peak == 0.0) return samples;
    // The loudest sample lands on PeakSample(peakDbfs), so for levels up to 0 dBFS the rounded
    // values fit in 16 bits.
    const double scale = PeakSample(peakDbfs) / peak;
    std::transform(signal.begin(), signal.end(), samples.begin(),
                   [scale](double x) { return static_cast<std::int16_t>(std::lround(x * scale)); });
    return samples;
}

}  // namespace soundgen
