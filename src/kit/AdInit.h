#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "kit/AdAdmob.h"
#include "kit/AdBase.h"
#include "kit/AdConfig.h"
#include "kit/AdSdk.h"
#include "kit/AdTestSwitch.h"

// The game's ad start-up, a component of the user-interface root canvas (its uiRoot). When made
// it reads the developer switches, listens on the kit's bus, brings the analytics relay up and,
// once the scene is complete, starts the kit (which takes the root out of the scene to keep it
// across loads). When the configuration arrives it runs the consent step or the ad request;
// each configured network source is made here by name; every ad event is reported to the
// usage hook and the game-analytics design events, and a loaded banner is shown. It forwards
// the application's pause and resume to AdSdk.
class AdInit : public engine::Behaviour {
  public:
    static constexpr const char* AD_VALUE_GET = VantorSDK::AdAdmob::AD_VALUE_GET;
    static constexpr const char* kTestAdKey = "testAd";
    static constexpr const char* kTestAdmobBiddingKey = "testAdmobBidding";
    static constexpr const char* kTestDeviceHashKey = "testDeviceHash";

    engine::WeakRef<engine::GameObject> uiRoot;
    // The process-wide switches live where the network sources read them.
    static inline bool& forTest = VantorSDK::AdTestSwitch::forTest;
    static inline bool& testAdmobBiding = VantorSDK::AdTestSwitch::testAdmobBiding;
    static inline std::string& testDeviceHash = VantorSDK::AdTestSwitch::testDeviceHash;
    static inline bool afConnectorEnabled = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnAdConfigReady(VantorSDK::AdConfig* config);
    void OnATTReady() {}
    void OnAdInit(const VantorSDK::AdInitObject& obj);
    void OnOpenAdsLoaded(int type);
    void OnAdSdkEventFire(VantorSDK::AdBase* ad, VantorSDK::AdEvent e);

  private:
    engine::Routine Created();
    bool listening_ = false;
};
