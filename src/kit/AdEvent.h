#pragma once
#include <string>

namespace VantorSDK {

// What an ad source reports; the values are fixed.
enum class AdEvent {
    banner_loaded = 0,
    banner_failed = 1,
    interstitial_loaded = 2,
    interstitial_failed = 3,
    interstitial_opened = 4,
    interstitial_closed = 5,
    rewardvideo_loaded = 6,
    rewardvideo_failed = 7,
    rewardvideo_opened = 8,
    rewardvideo_finished = 9,
    rewardvideo_closed = 10,
    interstitial_request = 11,
    rewardvideo_request = 12,
    banner_request = 13,
    ad_will_open = 14,
    ad_closed = 15,
};

// The event's name ("banner_loaded"); its number for a value outside the list.
std::string ToString(AdEvent adEvent);

}  // namespace VantorSDK
