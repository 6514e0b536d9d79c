#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "kit/AdBase.h"
#include "kit/AdConfig.h"
#include "kit/Config.h"
#include "kit/Singleton.h"

namespace VantorSDK {

class SelfAdIconData;
class SelfAdQuitDialog;

// What "MESSAGE_ADSDK_INIT" carries: one configured source to start.
struct AdInitObject {
    std::string adName;
    engine::WeakRef<engine::GameObject> canvasGo;
    AdConfig* adConfig = nullptr;
    bool gdprConsent = true;
    AdBase::EventCallback OnAdEvent;
};

// The one place the game asks for advertising: it owns the run's AdConfig (made at start-up on a
// phone only) and the started sources, decides for every request whether an ad may be shown and
// which source shows it, paces interstitials, caps rewarded videos per run, and relays every
// source event on the kit's bus one frame later.
class AdSdk : public Singleton<AdSdk> {
  public:
    static constexpr const char* kApplicationId = Config::APPLICATION_ID;
    static constexpr const char* MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
    static constexpr const char* MESSAGE_ADSDK_CANCEL_EVENT = "MESSAGE_ADSDK_CANCEL_EVENT";
    static constexpr const char* MESSAGE_ADSDK_INIT = "MESSAGE_ADSDK_INIT";
    static constexpr const char* MESSAGE_ADSDK_OPEN_ADS_LOADED = "MESSAGE_ADSDK_OPEN_ADS_LOADED";
    static constexpr const char* MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";
    static constexpr const char* MESSAGE_REWARDED_DOWNLOAD_COMPLETE = "MESSAGE_REWARDED_DOWNLOAD_COMPLETE";
    static constexpr const char* kLastDTKey = "lastDT";
    // The share address when "fb_share" gives none: the game's store page.
    static std::string DefaultShareUrl();

    std::vector<std::unique_ptr<AdBase>> adList;  // sources in start order
    AdBase* currentBanner = nullptr;
    int PopVideoTimes = 0;
    engine::WeakRef<engine::GameObject> canvasGo;  // the user-interface root the kit attaches to
    std::unique_ptr<AdConfig> adConfig;
    bool showSelfAd = false;
    bool isAdInited = false;
    bool showBanner = true;
    int switchMenu = 1;
    int adAfterRate = 0;
    std::string email;
    int redirectType = 0;  // the last "force_redirect" read
    engine::DateTime pauseDT;
    engine::DateTime lastDT;
    engine::WeakRef<SelfAdQuitDialog> uiQuitDialog;
    bool uiMoreDialogShow = false;
    bool mute = false;
    std::function<void()> rewardedVideoFinishCallback;

    void Awake() override;

    // Start-up and plumbing.
    void InitWidgets(engine::GameObject* go);
    // The first call keeps the root and, on a phone, makes the configuration, whose remote
    // fetch starts, and starts DelayInitAdConf; later calls only move the sources to the root.
    void InitAds(engine::GameObject* go);
    void SetAdList(std::unique_ptr<AdBase> obj);
    void OnAdEvent(AdBase* ad, AdEvent adEvent);
    bool IsAdConfInited() const { return adConfig && adConfig->isInit; }

    // Requests from the game.
    void ShowBanner();
    void HideBanner();
    bool CanShowInterstitial(int times);
    void ShowSmartInterstitial(int times);
    void ShowInterstitial();
    // videoFinishCallback may be empty: the payout then posts MESSAGE_REWARDED_VIDEO_COMPLETE.
    void ShowRewardedVideo(std::function<void()> videoFinishCallback);
    bool canWatchVideo();
    bool IsVideoReady();
    bool IsInterstitialReady();
    void ShowSwitchMenuVideo();
    void ShowSelfAd(const SelfAdIconData& iconData, bool portrait);
    void ShowQuit();
    void SentToBack();
    void ShowRate();
    void OnPause();
    void OnResume();
    void SetMute() { mute = true; }
    bool IsShowingQuitDialog() const;
    // The height the banner on the screen takes, in pixels, at the top when Config::BANNER_POSITION
    // is 1, else at the bottom; 0 while none is shown.
    float BannerHeightInPixels() const { return currentBanner ? currentBanner->BannerHeightInPixels() : 0; }
    bool IsShowingMoreDialog() const { return uiMoreDialogShow; }
    void SetUIMoreState(bool isshow) { uiMoreDialogShow = isshow; }
    bool IsShowSelfAd() const;
    bool IsShowRewardBoard() const;
    bool GetAdAfterRated() const { return adAfterRate == 1; }
    bool GetVideoSwitch() const { return switchMenu == 1; }
    const std::string& GetContactEmail() const { return email; }
    void DebugFunction();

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

  private:
    // The pairs of "app_opts"; none before the configuration exists.
    Params AppOpts() const;
    engine::Routine DelayInitAdConf();
    engine::Routine DoInitAds();
    engine::Routine FireEvent(AdBase* ad, AdEvent adEvent);
    engine::Routine DelayShowInterstitial(AdBase* ad);
    void DoShowBanner();
    void DoHideBanner();
    // The WatchDog gate: false (logged, after the refusal's own line when given) when it blocks.
    bool DogAllows(const char* refusal) const;
    // The rating gate: "ad_after_rate" 1 lets ads through only once the player has rated.
    bool RateAllows() const;
    bool ConfigReady() const;
    // A rewarded video may start: no gate blocks it and the run's cap is not passed.
    bool VideoAllowed() const;
    void Cancel();
    void StoreLastDT();
    // The self-promotion source "own": made, started and added to adList.
    void StartSelfAd(const AdInitObject& obj);

    bool videoPayPending_ = false;  // a rewarded video started and has not paid out yet
};

}  // namespace VantorSDK
