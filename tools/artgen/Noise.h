// Deterministic value noise for textures (same output on every run).
#pragma once

#include <cstdint>

namespace artgen {

// Hash of integer lattice coordinates to [0, 1).
double Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise in [0, 1) with features about one unit apart.
double ValueNoise(double x, double y, std::uint32_t seed);

// Sum of `octaves` noise layers, each twice as fine and half as strong; result in [0, 1).
double FractalNoise(double x, double y, int octaves, std::uint32_t seed);

}  // namespace artgen
