/*
 * Builds textures from a hash: Hash01 gives each lattice point a fixed value, ValueNoise blends
 * the four corners around a position, and FractalNoise sums finer layers.
 */
#include "Noise.h"

#include <cmath>

namespace artgen {

double Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates hash without overflow.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffffu) / 16777216.0;
}

double ValueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const double tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at cell borders, hiding the grid: 0.25 becomes about 0.156.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range; octaves must be
    // at least 1.
    return sum / weight;
}

}  // namespace artgen
