#pragma once
// The advertising network and its consent platform as the kit uses them, and nothing more: the
// adapters (AdAdmob and its variants) and AdLogicManager call only these operations, so a real
// mobile client can be bound here without touching them. Every notification is raised on the main
// thread once SetRaiseEventsOnMainThread(true) was asked; a notification set to nothing is not
// raised. Current() is the one place that says which network the run talks to.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VantorSDK::network {

// What a load asks for; "npa" = "1" among the extras asks for non-personalised ads.
struct AdRequest {
    std::map<std::string, std::string> extras;
};

enum class AdPosition { Top, Bottom };

// A payment the network reports for a shown ad.
struct AdValue {
    std::int64_t valueMicros = 0;  // the amount in millionths of the currency
    std::string currencyCode;
};

// A banner view of one unit, as wide as the screen in the current orientation.
class BannerView {
  public:
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& message)> OnBannerAdLoadFailed;

    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The height it takes on the screen while shown, in pixels; 0 while hidden.
    virtual float GetHeightInPixels() const = 0;
    // Removes the view; nothing is raised for it afterwards.
    virtual void Destroy() = 0;
};

// What interstitial and rewarded ads share: the full-screen notifications and their state.
class FullScreenAd {
  public:
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue& value)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;

    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // Frees the ad; one on the screen stays until it is closed and still reports that close.
    virtual void Destroy() = 0;
    // The network's description of the answer that brought this ad.
    virtual std::string GetResponseInfo() const = 0;
};

class InterstitialAd : public FullScreenAd {
  public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
  public:
    // onReward runs with the reward's amount when the player has earned it.
    virtual void Show(std::function<void(double amount)> onReward) = 0;
};

// Load completions: an ad, or none and the error's text.
using InterstitialLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd>, const std::string& error)>;
using RewardedLoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const std::string& error)>;

// One mediation adapter's state after the network's start.
struct AdapterStatus {
    bool ready = false;
    std::string description;
};
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

// A consent-platform error.
struct FormError {
    int code = 0;
    std::string message;
};
using ConsentCallback = std::function<void(const std::optional<FormError>& error)>;

// The user-consent platform: what the player answered, kept by the platform across runs.
class ConsentPlatform {
  public:
    enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        bool debugGeographyEea = false;  // behave as in the European Economic Area
        std::vector<std::string> testDeviceHashedIds;
    };

    virtual ~ConsentPlatform() = default;
    virtual void Update(const RequestParameters& parameters, ConsentCallback onUpdated) = 0;
    // Shows the consent form when the last update said one is required, else completes at once.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    // Forgets the stored answer.
    virtual void Reset() = 0;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // The network the run talks to: the one bound, else this machine's local network.
    static AdNetwork& Current();
    // Binds a network for the rest of the run (a test's own); nullptr returns to the default.
    static void Bind(AdNetwork* network);

    virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
    // Starts the network; onInitialized gets the state of every mediation adapter.
    virtual void Initialize(std::function<void(const AdapterStatusMap&)> onInitialized) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                         AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              RewardedLoadCallback onLoaded) = 0;
    virtual ConsentPlatform& Consent() = 0;
};

}  // namespace VantorSDK::network
