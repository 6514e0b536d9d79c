// The kit server's sample advertising pictures: self-promotion icons and pictures of a few
// made-up games, and the local ad network's creatives (banners, interstitials, rewarded videos),
// each marked "Ad".
#pragma once

#include <filesystem>
#include <string>

namespace artgen {

// Writes DIR/selfad/icons, DIR/selfad/pictures and DIR/ads/creatives; the error, or empty.
std::string WriteAdSamples(const std::filesystem::path& dir);

}  // namespace artgen
