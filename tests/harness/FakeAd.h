#pragma once
#include <string>
#include <utility>

#include "kit/AdBase.h"

namespace testing_support {

// An ad source for tests: its formats are loaded or not as the test says, shows are counted, and
// the test reports its events (a rewarded video's payout is Report(rewardvideo_finished)).
class FakeAd : public VantorSDK::AdBase {
  public:
    explicit FakeAd(std::string name = "fake") : name_(std::move(name)) {}

    bool banner = false;
    bool interstitial = false;
    bool video = false;
    int bannerShows = 0;
    int bannerHides = 0;
    int interstitialShows = 0;
    int videoShows = 0;
    int mutes = 0;

    std::string ToString() const override { return name_; }
    bool IsBannerLoaded() override { return banner; }
    bool IsInterstitalLoaded() override { return interstitial; }
    bool IsVideoLoaded() override { return video; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    void ShowInterstitial() override { ++interstitialShows; }
    void ShowRewardedVideo() override { ++videoShows; }
    void SetMute() override { ++mutes; }
    void Report(VantorSDK::AdEvent adEvent) { SafeCallback(adEvent); }

  private:
    std::string name_;
};

}  // namespace testing_support
