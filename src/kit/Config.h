#pragma once
#include <string>

#include "engine/Records.h"

namespace VantorSDK {

// The shape of the shipped resource "VantorSDKConfig/config".
struct ConfigObject {
    int BannerPosition = 0;
    int AdOrientation = 0;
    int BiddingTimeout = 10;

    RECORD_MEMBERS(ConfigObject, BannerPosition, AdOrientation, BiddingTimeout)
};

// The kit's build settings: their defaults until Init reads the shipped resource; a resource that
// is missing or not a ConfigObject leaves the defaults, with a log line, and a member it lacks
// keeps its default.
class Config {
  public:
    static constexpr const char* VERSION = "1.6.0";
    // The application's identifier (its Android package name).
    static constexpr const char* APPLICATION_ID = "com.vantorgame.solitaire";
    static constexpr const char* kResourcePath = "VantorSDKConfig/config";

    // 1 puts banners at the top of the screen, any other value at the bottom.
    static inline int BANNER_POSITION = 0;
    // 1 selects landscape pictures for self-promotion.
    static inline int AD_ORIENTATION = 0;
    // Seconds the ad start-up waits for the bidding network.
    static inline int BIDDING_TIMEOUT = 10;

    static void Init();
    static void UpdateConfig(const ConfigObject& obj);
};

}  // namespace VantorSDK
