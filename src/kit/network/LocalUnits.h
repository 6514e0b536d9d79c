#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VantorSDK::network {

// One picture of a creative: one file for every orientation, or one per orientation.
struct LocalCreative {
    std::string picture;    // any orientation
    std::string portrait;   // "" when picture serves
    std::string landscape;  // "" when picture serves

    // The file for the orientation; empty when the creative has none.
    const std::string& FileFor(bool landscapeScreen) const;
};

// An ad unit of the local network: its format ("banner", "interstitial", "rewarded"), the
// creatives it rotates through and the address a click opens.
struct LocalUnit {
    std::string id;
    std::string format;
    std::vector<LocalCreative> creatives;
    std::string click;
};

// The unit list of "<kit server>/ads/units.json":
//   {"units": [{"id": "...", "format": "banner", "click": "https://...",
//               "creatives": [{"picture": "banner_1.png"} | {"portrait": "...", "landscape": "..."}]}]}
// A unit without an id, a known format or a usable creative is left out (logged); a file
// name with a "/" or ".." is not used. nullopt, with the reason, when the text is not such a list.
std::optional<std::map<std::string, LocalUnit>> ParseLocalUnits(const std::string& text, std::string& error);

}  // namespace VantorSDK::network
