/*
 * Runs an interstitial request as two routines joined by two flags. ShowInterstitial does the
 * asking and stays alive while isWaitingForAd is set; WaitForInterstitial polls isFinished and
 * then hands control back through its callback. A close or cancel message on the bus goes through
 * Finish, which releases both routines at once. Init has to come first, because it registers the
 * listeners that hear those messages.
 */
#include "kit/InterstitalController.h"

#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "kit/AdSdk.h"
#include "kit/PubSub.h"
#include "kit/UILoadingAds.h"

using VantorSDK::AdSdk;
using VantorSDK::PubSub;

void InterstitalController::Init(engine::GameObject* parent) {
    // A second call would register both listeners again, and one message would then be handled
    // twice.
    if (isInited) return;
    isWaitingForAd = true;
    isInited = true;
    isFinished = false;
    if (!uiLoadingAds) {
        if (engine::GameObject* made = engine::Templates::Instantiate("Prefabs/UILoadingAds", parent))
            uiLoadingAds = engine::Bind<UILoadingAds>(*made, "", "InterstitalController");
    }
    PubSub::AddListener(AdSdk::MESSAGE_ADSDK_EVENT, this, &InterstitalController::OnAdEvent);
    PubSub::AddListener(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, this, &InterstitalController::OnCancel);
}

void InterstitalController::OnDestroy() {
    if (!isInited) return;
    // The bus holds a raw pointer to this object, so both registrations must go before the object
    // does.
    PubSub::RemoveListener(AdSdk::MESSAGE_ADSDK_EVENT, this, &InterstitalController::OnAdEvent);
    PubSub::RemoveListener(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, this, &InterstitalController::OnCancel);
    engine::Scheduler::Cancel(kCancelTag);
}

engine::Routine InterstitalController::WaitForInterstitial(std::function<void()> cb) {
    engine::Debug::Log("start interstitial");
    if (!isInited) {
        // Nobody would hear the end of a request: no ad is asked for.
        engine::Debug::Log("interstitial skipped: the ad step has not been initialised");
        if (cb) cb();
        co_return;
    }
    // The loop below relies on ShowInterstitial having reset isFinished before the first test; a
    // true left over from the last request would end the wait at once.
    StartCoroutine(ShowInterstitial());
    while (!isFinished) co_await engine::Wait::Seconds(0.1);
    if (UILoadingAds* loading = uiLoadingAds.get()) loading->Close();
    if (cb) cb();
}

engine::Routine InterstitalController::ShowInterstitial() {
    engine::Debug::Log("request interstitial");
    isFinished = false;
    isWaitingForAd = true;
    AdSdk* sdk = AdSdk::Instance();
    if (!sdk) {  // the application is quitting
        isFinished = true;
        co_return;
    }
    AdSdk& ads = *sdk;
    const float duration = ads.GetAdLoadingDuration();
    ++times;
    engine::Debug::Log("request interstitial times " + std::to_string(times));
    if (!ads.CanShowInterstitial(times) || !ads.IsInterstitialReady()) {
        PubSub::Broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT);
    } else {
        engine::Debug::Log("show interstitial duration " + std::to_string(duration));
        if (UILoadingAds* loading = uiLoadingAds.get()) loading->Show();
        // Copied, so a delayed call still passes the count that CanShowInterstitial was asked
        // about.
        const int request = times;
        auto smart = [request] {
            engine::Debug::Log("show smart interstitial");
            AdSdk::Instance()->ShowSmartInterstitial(request);
        };
        // The loading timer shares the cancel tag: a request that has ended asks for no ad later.
        if (duration > 0)
            engine::Scheduler::Start(DoWaitFor(duration, smart), kCancelTag);
        else
            smart();
        // The limit starts together with the loading timer, not with the ad call: a duration of 2
        // s leaves the ad 3 s, and with 6 s the request ends before any ad is asked for.
        engine::Scheduler::Start(
            DoWaitFor(kCancelSeconds, [] { PubSub::Broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT); }),
            kCancelTag);
        while (isWaitingForAd) co_await engine::Wait::Frame();
    }
    isFinished = true;
    // Otherwise the limit of a finished request could broadcast its cancel into the next one.
    engine::Scheduler::Cancel(kCancelTag);
}

engine::Routine InterstitalController::DoWaitFor(double time, std::function<void()> cb) {
    co_await engine::Wait::Seconds(time);
    if (cb) cb();
}

void InterstitalController::OnApplicationPause(bool paused) {
    // Only the inner wait is released here: ShowInterstitial then sets isFinished, and
    // WaitForInterstitial closes the loading screen.
    if (!paused) isWaitingForAd = false;
}

void InterstitalController::OnAdEvent(VantorSDK::AdBase* /*ad*/, VantorSDK::AdEvent adEvent) {
    if (adEvent == VantorSDK::AdEvent::ad_closed) {
        engine::Debug::Log("AdSdk AdEvent ad_closed");
        Finish();
    } else if (adEvent == VantorSDK::AdEvent::ad_will_open) {
        engine::Debug::Log("AdSdk AdEvent ad_will_open");
    }
}

void InterstitalController::OnCancel() {
    Finish();
}

void InterstitalController::Finish() {
    if (UILoadingAds* loading = uiLoadingAds.get()) loading->Close();
    isWaitingForAd = false;
    isFinished = true;
}
