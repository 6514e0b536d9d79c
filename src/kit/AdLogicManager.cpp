/*
 * Starts the ad kit and decides whether a consent step comes before the network's start. IsShowCMP
 * makes that choice from a percentage rate, with the drawn answer kept in the player preferences.
 * ShowGDPRDialog, RequestConsentUpdate and OnConsentInfoUpdated then form a chain of callbacks
 * that leads to InitAdRequest, unless the consent platform reports that ads may not be requested.
 * InitAdRequest starts the network and announces it on both the bus and the engine's messenger.
 */
#include "kit/AdLogicManager.h"

#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "kit/AdSdk.h"
#include "kit/Config.h"
#include "kit/PubSub.h"
#include "kit/VantorUtils.h"
#include "services/AnalyticsDefines.h"
#include "services/GAEvent.h"
#include "services/MessageDefine.h"
#include "services/Utils.h"

namespace VantorSDK {

void AdLogicManager::InitAds(engine::GameObject* root) {
    VantorUtils::Log("AdLogicManager InitAds");
    // Only a weak reference, which does not keep the root alive; DontDestroyOnLoad below carries
    // it across scene loads.
    canvasGo = root;
    AdSdk* sdk = AdSdk::Instance();
    if (!sdk) return;
    sdk->InitWidgets(root);
    engine::GameObject::DontDestroyOnLoad(root);
    Config::Init();
    sdk->InitAds(root);
}

}  // namespace VantorSDK

namespace VantorSDK {
namespace {

using network::AdNetwork;
using network::ConsentPlatform;

std::string StatusText(ConsentPlatform::PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case ConsentPlatform::PrivacyOptionsRequirementStatus::NotRequired:
            return "NotRequired";
        case ConsentPlatform::PrivacyOptionsRequirementStatus::Required:
            return "Required";
        case ConsentPlatform::PrivacyOptionsRequirementStatus::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace

// A stored cloud rate of -1 switches the consent step off before AdSdk is asked. Rates 0 and 100
// need no draw; the others go through the cached one.
bool AdLogicManager::IsShowCMP() {
    if (engine::PlayerPrefs::GetInt(kCmpCloudRateKey, 0) == -1) return false;
    VantorUtils::Log("CMP request starting");
    const int rate = AdSdk::Instance()->GetCmpConfig();
    VantorUtils::Log("CMP config rate: " + std::to_string(rate));
    if (rate == 0) return false;
    if (rate == 100) return true;
    return GetCmpFromCache(rate);
}

// Draws once per rate and keeps the answer, so a player is not switched back and forth between
// runs. With rate 30 a random 12 stores 1 and shows the dialog; later calls with 30 repeat that
// answer, and a change to 50 draws again.
bool AdLogicManager::GetCmpFromCache(int rate) {
    VantorUtils::Log("CMP match cache starting: " + std::to_string(rate));
    const int cached = engine::PlayerPrefs::GetInt(kCmpCacheRateKey, 0);
    VantorUtils::Log("CMP get from cache: " + std::to_string(cached));
    // With no cache the stored rate reads as 0, which cannot match a rate coming from IsShowCMP,
    // since that answers 0 itself.
    if (cached == rate) return engine::PlayerPrefs::GetInt(kCmpCacheValKey, 0) == 1;
    const bool show = VantorGame::Utils::GetRandomInt(100) < rate;
    engine::PlayerPrefs::SetInt(kCmpCacheRateKey, rate);
    engine::PlayerPrefs::SetInt(kCmpCacheValKey, show ? 1 : 0);
    engine::PlayerPrefs::Save();
    VantorUtils::Log(std::string("CMP show ") + (show ? "True" : "False"));
    return show;
}

void AdLogicManager::SetCmpFromCloud(int rate) {
    engine::PlayerPrefs::SetInt(kCmpCloudRateKey, rate);
    engine::PlayerPrefs::Save();
}

void AdLogicManager::ShowGDPRDialog() {
    AdNetwork& ads = AdNetwork::Current();
    ads.SetRaiseEventsOnMainThread(true);
    VantorUtils::Log("CMP checking");
    const auto status = ads.Consent().GetPrivacyOptionsRequirementStatus();
    VantorUtils::Log("CMP PrivacyOptionsRequirementStatus" + StatusText(status));
    // Required and Unknown both go on to a consent update; only NotRequired skips it.
    if (status == ConsentPlatform::PrivacyOptionsRequirementStatus::NotRequired) {
        InitAdRequest();
        return;
    }
    RequestConsentUpdate(ConsentPlatform::RequestParameters{});
}

void AdLogicManager::RequestConsentUpdate(const ConsentPlatform::RequestParameters& parameters) {
    // The completion may come after the manager is gone, so it holds a weak reference and then
    // does nothing.
    AdNetwork::Current().Consent().Update(parameters, [self = engine::WeakRef<AdLogicManager>(this)](
                                                          const std::optional<network::FormError>& error) {
        if (!self) return;
        if (error)
            self->OnConsentInfoUpdated(error->message, error->code);
        else
            self->OnConsentInfoUpdated({}, 0);
    });
}

void AdLogicManager::OnConsentInfoUpdated(const std::string& consentError, int errorCode) {
    // An empty message is the success signal; the code is only logged. A failed update does not
    // hold the network back.
    if (!consentError.empty()) {
        VantorUtils::Log("CMP error" + consentError);
        VantorUtils::Log("CMP error" + std::to_string(errorCode));
        InitAdRequest();
        return;
    }
    AdNetwork::Current().Consent().LoadAndShowConsentFormIfRequired(
        [self = engine::WeakRef<AdLogicManager>(this)](const std::optional<network::FormError>& error) {
            if (!self) return;
            VantorUtils::Log("CMP showing");
            if (error) {
                self->InitAdRequest();
                return;
            }
            // Ends the chain without InitAdRequest, so this pass neither sets sdkReady nor sends
            // SDK_READY.
            if (!AdNetwork::Current().Consent().CanRequestAds()) {
                VantorUtils::Log("CMP ads may not be requested: no ads in this run");
                return;
            }
            VantorUtils::Log("CMP accept " + self->GetIABPurpose());
            self->InitAdRequest();
        });
}

void AdLogicManager::InitAdRequest() {
    PubSub::Broadcast(EventDefine::ATT_READY);
    AdNetwork& ads = AdNetwork::Current();
    ads.SetRaiseEventsOnMainThread(true);
    // Captured by value, because the completion can run after this method has returned.
    const bool bidding = AdConfig::bidding().hasAdmobBidding;
    if (bidding) VantorUtils::Log("CMP ad request");
    ads.Initialize([bidding](const network::AdapterStatusMap& statuses) {
        if (bidding) {
            for (const auto& [name, status] : statuses) {
                if (status.ready) {
                    VantorUtils::Log("AdmobBid Adapter: " + name + " is initialized.");
                    GAEvent::Instance()->SendFlow("ADAdmobBidding:Ready:{0}", name);
                } else {
                    VantorUtils::Log("AdmobBid Adapter: " + name + " not ready.");
                    GAEvent::Instance()->SendFlow("ADAdmobBidding:NotReady:{0}", name);
                }
            }
        }
        // Looked up inside the completion and checked, since AdSdk or its configuration may not
        // exist at that moment.
        AdSdk* sdk = AdSdk::Instance();
        if (sdk && sdk->adConfig) sdk->adConfig->OnAdmobReady(bidding);
    });
    // Means that the start was requested, not that it has finished; cmpReady in the configuration
    // is what the completion sets.
    sdkReady = true;
    engine::Messenger::Broadcast(MessageDefine::SDK_READY);
}

// Joins the same chain as ShowGDPRDialog, but with debug parameters. The status is only logged, so
// NotRequired does not cut the request short.
void AdLogicManager::SetDebugMode(const std::string& hash) {
    VantorUtils::Log("CMP set debug" + hash);
    ConsentPlatform::RequestParameters parameters;
    parameters.debugGeographyEea = true;
    parameters.testDeviceHashedIds = {hash};
    VantorUtils::Log("CMP PrivacyOptionsRequirementStatus" +
                     StatusText(AdNetwork::Current().Consent().GetPrivacyOptionsRequirementStatus()));
    RequestConsentUpdate(parameters);
}

std::string AdLogicManager::GetIABPurpose() const {
    return engine::PlayerPrefs::GetString(kIabPurposeConsentsKey);
}

// The first character decides: "1011" accepts and "0111" does not. A blank text counts as
// accepted, and testing it first keeps front() from being called on an empty string.
bool AdLogicManager::IsPurposeAcceptAds() const {
    const std::string purpose = GetIABPurpose();
    const bool blank = purpose.find_first_not_of(" \t\r\n") == std::string::npos;
    return blank || purpose.front() == '1';
}

// IsShowCMP is evaluated even when sdkReady is already set, so a call here can draw and store an
// answer.
bool AdLogicManager::CanSkipCMPChecking() {
    if (!IsShowCMP() || sdkReady) return true;
    return AdNetwork::Current().Consent().CanRequestAds();
}

// Resets the platform's consent only; the cached draw and sdkReady stay.
void AdLogicManager::ResetCMP() {
    VantorUtils::Log("CMP reset");
    AdNetwork::Current().Consent().Reset();
}

}  // namespace VantorSDK
