#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "kit/AdBase.h"
#include "kit/Singleton.h"

class UILoadingAds;

// The interstitial step between games: the game waits on WaitForInterstitial before every new
// deal and restart. One request asks AdSdk whether an interstitial is due and loaded; if so a
// loading screen covers the game, the paced interstitial is asked for after the configured
// loading time, and the step ends when the ad closes, when AdSdk cancels, when the application
// resumes, or at the latest by the 5 s "cancel_ads" timer. Every path ends in isFinished, so the
// step never holds the game. Before Init (no bus listeners yet) a request ends at once.
class InterstitalController : public VantorSDK::Singleton<InterstitalController> {
  public:
    static constexpr const char* kCancelTag = "cancel_ads";
    static constexpr double kCancelSeconds = 5;

    int times = 0;  // requests made in this run, the pacing count
    engine::WeakRef<UILoadingAds> uiLoadingAds;
    bool isWaitingForAd = false;
    bool isInited = false;
    static inline bool isFinished = false;

    // Once: makes the loading screen under parent and listens on the kit's bus.
    void Init(engine::GameObject* parent);
    // The routine the game waits on; cb, which may be empty, runs when the step has ended.
    engine::Routine WaitForInterstitial(std::function<void()> cb);
    // One request, from the pacing test to its end.
    engine::Routine ShowInterstitial();
    // Waits time seconds of game time, then runs cb if any.
    static engine::Routine DoWaitFor(double time, std::function<void()> cb);

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void OnAdEvent(VantorSDK::AdBase* ad, VantorSDK::AdEvent adEvent);
    void OnCancel();
    // Closes the loading screen and ends the request.
    void Finish();
};
