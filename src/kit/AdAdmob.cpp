/*
 * Loads, shows and reloads three ad formats through the network's interface and turns its
 * notifications into AdEvent reports. A request replaces the held ad, its load handler stores the
 * new one and attaches the notification handlers, and closing a full-screen ad can start the next
 * load. Handlers that touch the adapter are wrapped in Guarded, and those that must act once per
 * ad carry their own flag. The failure counters from AdBase decide whether a failed load is tried
 * again at once.
 */
#include "kit/AdAdmob.h"

#include <utility>

#include "engine/Debug.h"
#include "kit/AdTestSwitch.h"
#include "kit/Config.h"
#include "kit/PubSub.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {
namespace {

std::string RetryText() {
    return ", maxRetryTimes: " + std::to_string(AdBase::maxRetryTimes);
}

// A close notification handled once per ad, however often the network raises it.
template <class F>
std::function<void()> Once(F function) {
    // The flag is shared because a std::function may be copied, and all copies must agree on
    // whether the call was made. It is set before function runs, so a notification raised from
    // inside that call is dropped too.
    return [function, done = std::make_shared<bool>(false)] {
        if (!std::exchange(*done, true)) function();
    };
}

std::string PaidText(const char* what, const network::AdValue& value) {
    return std::string(what) + " ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
           ".";
}

// A network's payment notification posts "ad_value_get" once per shown ad, however often it comes.
std::function<void(const network::AdValue&)> PostValueOnce(const char* format, const char* what) {
    // Each notification is logged, but the flag lets the first one alone reach the broadcast. A
    // new flag is made per call, so each loaded ad can post its own value.
    return [format, what, posted = std::make_shared<bool>(false)](const network::AdValue& value) {
        engine::Debug::Log(PaidText(what, value));
        if (std::exchange(*posted, true)) return;
        PubSub::Broadcast(AdAdmob::AD_VALUE_GET, std::string(format), float(value.valueMicros));
    };
}

}  // namespace

// After this body, life_ is destroyed before the ad pointers, being declared after them, so a
// guarded callback raised while they are released does nothing.
AdAdmob::~AdAdmob() {
    if (bannerView) bannerView->Destroy();
    if (interstitial) interstitial->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
}

// Built afresh for each load, so a request carries the consent state held at that moment.
network::AdRequest AdAdmob::CreateAdRequest() const {
    network::AdRequest request;
    if (!gdprAgreeState) request.extras["npa"] = "1";
    return request;
}

void AdAdmob::RequestBanner() {
    // Stays set through the automatic retries and is cleared by a successful load or the last
    // failed one; meanwhile LoadBannerAgain does nothing.
    bannerRequesting = true;
    if (bannerView) bannerView->Destroy();
    const std::string unit = AdTestSwitch::forTest ? kTestBannerUnit : idBanner;
    VantorUtils::Log("Admob banner id" + unit);
    bannerView = network::AdNetwork::Current().CreateBannerView(
        unit, Config::BANNER_POSITION == 1 ? network::AdPosition::Top : network::AdPosition::Bottom);
    if (!bannerView) return;
    // Both handlers are attached before LoadAd, so that an outcome reported during that call is
    // not missed.
    bannerView->OnBannerAdLoaded = Guarded([this] { OnBannerLoaded(); });
    bannerView->OnBannerAdLoadFailed =
        Guarded([this](const std::string& message) { OnBannerFailed(message); });
    bannerView->LoadAd(CreateAdRequest());
}

// Reuses the existing view and its handlers, unlike RequestBanner, which builds a new one.
void AdAdmob::LoadBannerAgain() {
    if (bannerRequesting || !bannerView) return;
    bannerRequesting = true;
    bannerView->LoadAd(CreateAdRequest());
}

void AdAdmob::OnBannerLoaded() {
    bannerRequesting = false;
    bannerFailedTimes = 0;
    bannerLoaded = true;
    // A loaded banner stays hidden until ShowBanner is called, so loading in advance puts nothing
    // on the screen.
    if (bannerView) bannerView->Hide();
    SafeCallback(AdEvent::banner_loaded);
}

void AdAdmob::OnBannerFailed(const std::string& message) {
    VantorUtils::Log("AdSdk RequestBanner OnAdFailedToLoad error: " + message +
                     ", bannerFailedTimes: " + std::to_string(bannerFailedTimes) + RetryText());
    ++bannerFailedTimes;
    // With maxRetryTimes at 3, failures 1 and 2 load again at once and failure 3 stops. The
    // counter is not reset here, so a later LoadBannerAgain gets a single attempt until a load
    // succeeds.
    if (bannerFailedTimes > maxRetryTimes - 1)
        bannerRequesting = false;
    else if (bannerView)
        bannerView->LoadAd(CreateAdRequest());
    SafeCallback(AdEvent::banner_failed);
}

void AdAdmob::RequestInterstitial() {
    // The old ad is released before the new load starts, so interstitial is null until a load
    // succeeds.
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
    const std::string unit = AdTestSwitch::forTest ? kTestInterstitialUnit : idInterstitail;
    network::AdNetwork::Current().LoadInterstitial(
        unit, CreateAdRequest(),
        Guarded([this](std::shared_ptr<network::InterstitialAd> ad, const std::string& error) {
            OnInterstitialLoaded(std::move(ad), error);
        }));
}

void AdAdmob::OnInterstitialLoaded(std::shared_ptr<network::InterstitialAd> ad, const std::string& error) {
    // Either sign of failure is enough: a missing ad without a message, or a message alongside an
    // ad.
    if (!ad || !error.empty()) {
        VantorUtils::Log(
            "AdSdk Admob interstitial OnAdFailedToLoad error: " + (error.empty() ? "no ad" : error) +
            ", interstitialFailedTimes: " + std::to_string(interstitialFailedTimes) + RetryText());
        interstitialLoaded = false;
        // Counts 1 and 2 start another load and count 3 does not. The counter returns to 0 on
        // success only, so after that each readiness query that finds no ad buys one attempt.
        if (++interstitialFailedTimes <= maxRetryTimes - 1) RequestInterstitial();
        SafeCallback(AdEvent::interstitial_failed);
        return;
    }
    engine::Debug::Log("AdSdk Admob interstitial OnAdLoaded");
    interstitialFailedTimes = 0;
    interstitialLoaded = true;
    interstitial = std::move(ad);
    // A plain pointer is enough for attaching handlers, since the member keeps the ad alive. The
    // handlers capture the adapter or nothing, not the ad, so the ad does not own itself.
    network::InterstitialAd* held = interstitial.get();
    held->OnAdFullScreenContentOpened = Guarded([this] {
        engine::Debug::Log("Interstitial ad full screen content opened.");
        VantorUtils::Log("AdSdk Admob interstitial OnAdOpening");
        SafeCallback(AdEvent::interstitial_opened);
    });
    held->OnAdFullScreenContentClosed = Once(Guarded([this] { OnInterstitialClosed(); }));
    held->OnAdFullScreenContentFailed = [](const std::string& failure) {
        engine::Debug::LogError("Interstitial ad failed to open full screen content with error : " + failure);
    };
    held->OnAdPaid = PostValueOnce("interstitial", "Interstitial");
    held->OnAdImpressionRecorded = [] { engine::Debug::Log("Interstitial ad recorded an impression."); };
    held->OnAdClicked = [] { engine::Debug::Log("Interstitial ad was clicked."); };
    SafeCallback(AdEvent::interstitial_loaded);
}

void AdAdmob::OnInterstitialClosed() {
    engine::Debug::Log("Interstitial ad full screen content closed.");
    VantorUtils::Log("AdSdk Admob interstitial OnAdClosed");
    interstitialLoaded = false;
    // On other platforms the next load waits for a readiness query.
    if (VantorGame::Utils::IsMobilePlatform()) RequestInterstitial();
    // The event of the format goes out first, then the general one that both full-screen formats
    // share.
    SafeCallback(AdEvent::interstitial_closed);
    SafeCallback(AdEvent::ad_closed);
}

void AdAdmob::RequestVideo() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
    const std::string unit = AdTestSwitch::forTest ? kTestVideoUnit : idVideo;
    // Without an identifier nothing is requested, and the previous ad is already gone, so
    // IsVideoLoaded answers false.
    if (unit.empty()) return;
    network::AdNetwork::Current().LoadRewarded(
        unit, CreateAdRequest(),
        Guarded([this](std::shared_ptr<network::RewardedAd> ad, const std::string& error) {
            OnVideoLoaded(std::move(ad), error);
        }));
}

void AdAdmob::OnVideoLoaded(std::shared_ptr<network::RewardedAd> ad, const std::string& error) {
    if (!ad || !error.empty()) {
        engine::Debug::LogError("Rewarded ad failed to load an ad with error : " + error);
        VantorUtils::Log("AdSdk Admob rewardvideo OnAdFailedToLoad error: " + error +
                         ", rewardVideoFailedTimes: " + std::to_string(rewardVideoFailedTimes) + RetryText());
        if (++rewardVideoFailedTimes <= maxRetryTimes - 1) RequestVideo();
        SafeCallback(AdEvent::rewardvideo_failed);
        return;
    }
    engine::Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    VantorUtils::Log("AdSdk Admob rewardvideo OnAdLoaded");
    rewardVideoFailedTimes = 0;
    SafeCallback(AdEvent::rewardvideo_loaded);
    rewardedAd = std::move(ad);
    network::RewardedAd* held = rewardedAd.get();
    held->OnAdFullScreenContentOpened = Guarded([this] { OnVideoOpened(); });
    held->OnAdFullScreenContentClosed = Once(Guarded([this] { OnVideoClosed(); }));
    held->OnAdFullScreenContentFailed = [](const std::string& failure) {
        engine::Debug::LogError("Rewarded ad failed to open full screen content with error : " + failure);
    };
    held->OnAdPaid = PostValueOnce("rewardedAd", "Rewarded");
    held->OnAdImpressionRecorded = [] { engine::Debug::Log("Rewarded ad recorded an impression."); };
    held->OnAdClicked = [] { engine::Debug::Log("Rewarded ad was clicked."); };
}

void AdAdmob::OnVideoOpened() {
    engine::Debug::Log("Rewarded ad full screen content opened.");
    // Clears a reward flag that a repeated notification may have set after the previous video was
    // paid.
    getReward = false;
    SafeCallback(AdEvent::rewardvideo_opened);
    VantorUtils::Log("AdSdk Admob rewardvideo OnAdOpening");
}

// The amount is logged and goes no further; rewardvideo_finished carries no figure.
void AdAdmob::OnVideoRewarded(double amount) {
    engine::Debug::Log("Rewarded ad granted a reward: " + std::to_string(amount));
    VantorUtils::Log("AdSdk Admob rewardvideo OnAdRewarded");
    getReward = true;
    if (hasRewardClosed) PayOut();
}

void AdAdmob::OnVideoClosed() {
    engine::Debug::Log("Rewarded ad full screen content closed.");
    VantorUtils::Log("AdSdk Admob rewardvideo OnAdClosed");
    hasRewardClosed = true;
    // When the reward came first, listeners hear rewardvideo_finished before the closing events.
    if (getReward) PayOut();
    SafeCallback(AdEvent::rewardvideo_closed);
    SafeCallback(AdEvent::ad_closed);
    // Announced before the request, in the same order as OnInit does it.
    SafeCallback(AdEvent::rewardvideo_request);
    RequestVideo();
}

void AdAdmob::PayOut() {
    getReward = hasRewardClosed = false;
    // The exchange marks the video as paid before the event goes out, so a second reward and close
    // for the same showing end here.
    if (std::exchange(videoPaid_, true)) return;
    SafeCallback(AdEvent::rewardvideo_finished);
}

// More than a query: when no ad can be shown it also starts a new load, so a later call may
// succeed.
bool AdAdmob::IsInterstitalLoaded() {
    if (interstitial && interstitial->CanShowAd()) return true;
    RequestInterstitial();
    return false;
}

bool AdAdmob::IsVideoLoaded() {
    if (rewardedAd && rewardedAd->CanShowAd()) return true;
    RequestVideo();
    return false;
}

void AdAdmob::ShowBanner() {
    if (bannerLoaded && bannerView) bannerView->Show();
}

void AdAdmob::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdAdmob::ShowInterstitial() {
    // An ad that is not ready skips this showing; the check itself has asked for a new one. Past
    // this line the pointer is known to be set.
    if (!IsInterstitalLoaded()) return;
    SafeCallback(AdEvent::ad_will_open);
    interstitial->Show();
}

void AdAdmob::ShowRewardedVideo() {
    if (!IsVideoLoaded()) return;
    SafeCallback(AdEvent::ad_will_open);
    // Reset here alone, and before Show, so that a reward reported during that call can still be
    // paid.
    videoPaid_ = false;
    rewardedAd->Show(Guarded([this](double amount) { OnVideoRewarded(amount); }));
}

}  // namespace VantorSDK
