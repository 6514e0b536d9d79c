#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "kit/Singleton.h"
#include "kit/network/AdNetwork.h"

namespace VantorSDK {

// The kit's start-up under the game's AdInit (the user-interface root, the build settings, then
// AdSdk's start, which on a phone fetches the remote configuration), and the network's start
// behind the consent step.
class AdLogicManager : public Singleton<AdLogicManager> {
  public:
    static constexpr const char* kCmpCloudRateKey = "cmp_cloud_rate";
    static constexpr const char* kCmpCacheRateKey = "cmp_cache_rate";
    static constexpr const char* kCmpCacheValKey = "cmp_cache_val";
    static constexpr const char* kIabPurposeConsentsKey = "IABTCF_PurposeConsents";

    engine::WeakRef<engine::GameObject> canvasGo;
    bool sdkReady = false;  // the network's start was requested

    // Keeps the root, which then survives scene loads, and starts the kit.
    void InitAds(engine::GameObject* root);

    bool IsShowCMP();
    bool GetCmpFromCache(int rate);
    void SetCmpFromCloud(int rate);
    void ShowGDPRDialog();
    void OnConsentInfoUpdated(const std::string& consentError, int errorCode);
    void InitAdRequest();
    void SetDebugMode(const std::string& hash);
    std::string GetIABPurpose() const;
    bool IsPurposeAcceptAds() const;
    bool CanSkipCMPChecking();
    void ResetCMP();

  private:
    // Asks the consent platform for an update with OnConsentInfoUpdated as its completion.
    void RequestConsentUpdate(const network::ConsentPlatform::RequestParameters& parameters);
};

}  // namespace VantorSDK
