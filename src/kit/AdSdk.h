#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "kit/AdConfig.h"
#include "kit/Config.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// The advertising orchestration as the game sees it: it owns the run's AdConfig, made at start-up
// on a phone only, and answers the configuration readers from it (their defaults until it
// exists). No advert network exists yet: only the game's wishes are kept, and no ad is ever ready.
class AdSdk : public Singleton<AdSdk> {
  public:
    static constexpr const char* kApplicationId = Config::APPLICATION_ID;
    // The share address when "fb_share" gives none: the game's store page.
    static std::string DefaultShareUrl();

    bool showBanner = true;
    bool paused = false;
    engine::WeakRef<engine::GameObject> canvasGo;  // the user-interface root the kit attaches to
    std::unique_ptr<AdConfig> adConfig;
    bool isAdInited = false;
    int redirectType = 0;  // the last "force_redirect" read

    // Keeps the user-interface root and refreshes the installed-package list.
    void InitWidgets(engine::GameObject* go);
    // The first call keeps the root and, on a phone, makes the configuration, whose remote
    // fetch starts; later calls only keep the root.
    void InitAds(engine::GameObject* go);
    bool IsAdConfInited() const { return adConfig && adConfig->isInit; }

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

    // The "rate_pop" count before the configuration exists.
    int ratePopTimes = 0;
    // The configuration readers of "app_opts" and the other option keys.
    int GetRatePopTimes() const;
    int GetCmpConfig() const;
    bool IsForceRedirect();
    int GetRedirectType() const { return redirectType; }
    std::string GetRedirectUrl() const;
    bool IsSkipAd() const;
    float GetAdLoadingDuration() const;
    bool IsFilterIp() const;
    std::string GetCheckUrl() const;
    std::vector<int> GetNotificationContent() const;
    std::string GetFbShareUrl() const;
    // The raw remote value once the configuration is ready, else empty.
    std::string GetOnlineParam(const std::string& key) const;
    Params GetRemoteConfig(const std::string& key) const;
    bool IsShowProvider(const std::string& provider) const;

    // A desktop has no store application: the store page is only logged.
    void ShowRate() {
        engine::Debug::Log("AdSdk ShowRate: market://details?id=" + std::string(kApplicationId));
    }

  private:
    // The pairs of "app_opts"; none before the configuration exists.
    Params AppOpts() const;

    bool videoLoaded_ = false;
    std::function<void()> videoFinishCallback_;
};

}  // namespace VantorSDK
