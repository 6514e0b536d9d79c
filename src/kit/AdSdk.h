#pragma once
#include <functional>
#include <string>
#include <utility>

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

    // Rewarded videos: no advert network loads any yet, so none is ready unless one is marked
    // loaded (SetVideoLoaded, the seam the network will drive); a request with none ready is
    // refused without calling back. Showing uses the loaded video up; FinishRewardedVideo reports
    // it watched to the end and runs its finish callback once.
    bool IsVideoReady() const { return videoLoaded_; }
    bool canWatchVideo() const { return videoLoaded_; }
    void ShowRewardedVideo(std::function<void()> videoFinishCallback) {
        if (!videoLoaded_) return;
        videoLoaded_ = false;
        videoFinishCallback_ = std::move(videoFinishCallback);
    }
    void SetVideoLoaded(bool loaded) { videoLoaded_ = loaded; }
    void FinishRewardedVideo() {
        if (auto finished = std::exchange(videoFinishCallback_, nullptr)) finished();
    }

    // The remote "rate_pop" option; no remote configuration is read yet, which counts as absent (0).
    int ratePopTimes = 0;
    int GetRatePopTimes() const { return ratePopTimes; }
    // A desktop has no store application: the store page is only logged.
    void ShowRate() {
        engine::Debug::Log("AdSdk ShowRate: market://details?id=" + std::string(kApplicationId));
    }
    static constexpr const char* kApplicationId = "com.vantorgame.solitaire";

  private:
    bool videoLoaded_ = false;
    std::function<void()> videoFinishCallback_;
};

}  // namespace VantorSDK
