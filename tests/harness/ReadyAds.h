#pragma once
#include <memory>

#include "kit/AdConfig.h"
#include "kit/AdSdk.h"

namespace testing_support {

// Gives AdSdk a configuration as a finished start-up leaves it: read, consent settled, every
// format on, an interstitial allowed at every request and a high video cap. Tests change what
// they need.
inline VantorSDK::AdConfig& ReadyAdConfig() {
    VantorSDK::AdSdk& sdk = *VantorSDK::AdSdk::Instance();
    sdk.adConfig = std::make_unique<VantorSDK::AdConfig>();
    VantorSDK::AdConfig& config = *sdk.adConfig;
    config.isInit = config.cmpReady = true;
    config.showBanner = config.showInterstitial = config.showRewardedVideo = true;
    config.showInterval = 1;
    config.showVideoTimes = 100;
    return config;
}

}  // namespace testing_support
