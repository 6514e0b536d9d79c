#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "kit/AdEvent.h"

namespace VantorSDK {

class AdConfig;

// One ad source as AdSdk drives it: the same operations for every network and for the house
// ads, and one callback through which the source reports what happened. A source lives from its
// start to the end of the run, owned by AdSdk; it is driven on the main thread only.
class AdBase {
  public:
    using EventCallback = std::function<void(AdBase*, AdEvent)>;
    static constexpr int maxRetryTimes = 3;  // load attempts per format before retries stop

    EventCallback eventCallback;
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    engine::WeakRef<engine::GameObject> goParent;  // the user-interface root the source attaches to
    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    AdConfig* adConf = nullptr;  // the run's configuration, owned by AdSdk
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    int bannerFailedTimes = 0;
    int interstitialFailedTimes = 0;
    int rewardVideoFailedTimes = 0;
    bool gdprAgreeState = true;  // false: ask for non-personalised ads
    bool bannerRequesting = false;

    virtual ~AdBase() = default;

    // The source's name, which selects its configuration keys: "adbase" for the base.
    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(engine::GameObject* go) { goParent = go; }
    // Keeps the four values, resets the load states and counters, reads the weights and the
    // "<name>_ids" identifiers, then OnInit.
    virtual void Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback);
    // Requests every format whose switch is on and whose weight is above 0.
    virtual void OnInit();
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestVideo() {}
    virtual void AddTestDevice(const std::string& /*deviceId*/) {}
    virtual void SplashScreen() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual bool IsBannerLoaded() { return false; }
    // The height its banner takes on the screen, in pixels; 0 while none is shown.
    virtual float BannerHeightInPixels() const { return 0; }
    virtual bool IsInterstitalLoaded() { return false; }
    virtual bool IsVideoLoaded() { return false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void SetMute() {}
    virtual void LoadBannerAgain() {}

    // Reports through eventCallback when one is set.
    void SafeCallback(AdEvent adEvent);
    // The three weights: "<name>_b", "<name>_f", "<name>_v" of the configuration's weight keys,
    // 0 where missing or not an integer.
    void GetPriority(const AdConfig& conf);
};

}  // namespace VantorSDK
