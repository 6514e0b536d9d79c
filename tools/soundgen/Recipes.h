#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Buffer.h"

namespace soundgen {

// One sound effect: the name the game plays it by, how it is made and how loud it ends up.
struct Recipe {
    std::string_view name;
    Buffer (*make)();
    double peakDbfs;
    double maxSeconds;
    double fadeOutSeconds;
};

std::span<const Recipe> Recipes();

// The file the game loads for `recipe`: its name plus ".wav".
std::string FileName(const Recipe& recipe);

std::vector<std::int16_t> Render(const Recipe& recipe);

}  // namespace soundgen
