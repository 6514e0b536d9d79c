/*
 * Names an ad event through a table indexed by the enum's value, so the table's order must follow
 * the enum's numbering.
 */
#include "kit/AdEvent.h"

#include <array>

namespace VantorSDK {

std::string ToString(AdEvent adEvent) {
    static constexpr std::array<const char*, 16> kNames{
        "banner_loaded",       "banner_failed",        "interstitial_loaded", "interstitial_failed",
        "interstitial_opened", "interstitial_closed",  "rewardvideo_loaded",  "rewardvideo_failed",
        "rewardvideo_opened",  "rewardvideo_finished", "rewardvideo_closed",  "interstitial_request",
        "rewardvideo_request", "banner_request",       "ad_will_open",        "ad_closed"};
    // A negative value becomes a huge size_t, so the one upper bound check catches it too.
    const auto index = static_cast<size_t>(adEvent);
    return index < kNames.size() ? kNames[index] : std::to_string(int(adEvent));
}

}  // namespace VantorSDK
