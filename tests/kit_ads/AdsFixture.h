#pragma once
#include <memory>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "kit/AdConfig.h"
#include "kit/AdSdk.h"

namespace kit_ads_test {

// A kit test that counts the ad messages on the bus and can give AdSdk a ready configuration.
class AdsTest : public kit_test::KitTest {
  protected:
    AdsTest();
    ~AdsTest() override;

    VantorSDK::AdSdk& sdk() { return *VantorSDK::AdSdk::Instance(); }
    // A configuration that is ready with every format on and no pacing limits.
    VantorSDK::AdConfig& ReadyConfig();
    // Copies the ad view templates of the game's assets into the test's assets.
    void CopyAdTemplates();
    // The ad view (a root with a canvas) of that name on the screen, or nullptr.
    engine::GameObject* ViewNamed(const std::string& name);
    // The bytes of a small committed picture.
    static std::string SmallPng();

    int cancels = 0;
    int videoCompletes = 0;
    std::vector<VantorSDK::AdEvent> events;  // MESSAGE_ADSDK_EVENT kinds, in order
};

}  // namespace kit_ads_test
