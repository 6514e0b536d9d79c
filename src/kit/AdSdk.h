#pragma once
#include <functional>
#include <string>

#include "engine/Debug.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// The advertising orchestration as the game sees it. No advert network exists yet: only the
// game's wishes are kept.
class AdSdk : public Singleton<AdSdk> {
  public:
    bool showBanner = true;
    bool paused = false;

    void ShowBanner() { showBanner = true; }
    void HideBanner() { showBanner = false; }
    void OnPause() { paused = true; }
    void OnResume() { paused = false; }
    // No house-ad module yet: no self-promotion ad can be shown.
    bool IsShowAd() const { return false; }

    // Rewarded videos: no advert network loads any yet, so none is ever ready and a request is
    // refused without calling back.
    bool IsVideoReady() const { return false; }
    bool canWatchVideo() const { return false; }
    void ShowRewardedVideo(std::function<void()> /*videoFinishCallback*/) {}

    // The remote "rate_pop" option; no remote configuration is read yet, which counts as absent (0).
    int ratePopTimes = 0;
    int GetRatePopTimes() const { return ratePopTimes; }
    // A desktop has no store application: the store page is only logged.
    void ShowRate() {
        engine::Debug::Log("AdSdk ShowRate: market://details?id=" + std::string(kApplicationId));
    }
    static constexpr const char* kApplicationId = "com.vantorgame.solitaire";
};

}  // namespace VantorSDK
