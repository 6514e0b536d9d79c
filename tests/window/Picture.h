#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An RGBA picture in memory.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool LoadPng(const std::string& path, Picture& picture);
bool SavePng(const std::string& path, const Picture& picture);

// Two pictures of the table count as the same below this share of differing pixels: the clock's
// digits may change between them, not a card (one covers more than 1%).
constexpr double kSameTableShare = 0.005;

// The share of pixels (0 to 1) that differ visibly between two pictures of one size; 1 when the
// sizes differ.
double DifferingShare(const Picture& a, const Picture& b);
