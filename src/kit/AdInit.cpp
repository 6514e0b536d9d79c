/*
 * Ties the root canvas to the ad kit through messages on the bus. Awake starts a coroutine that
 * loads the test switches and registers the listeners, and only then starts the kit. From there
 * the messages drive the work: a parsed configuration leads to consent or to the network's start,
 * an init message to a new network source, and an ad event to analytics. OnDestroy takes the
 * listeners off again.
 */
#include "kit/AdInit.h"

#include <memory>
#include <string>

#include "engine/PlayerPrefs.h"
#include "kit/AdAdmob.h"
#include "kit/AdLogicManager.h"
#include "kit/InterstitalController.h"
#include "kit/PubSub.h"
#include "kit/VantorUtils.h"
#include "services/AnalyticsDefines.h"
#include "services/GAEvent.h"
#include "services/NotificationSender.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"

using VantorSDK::AdConfig;
using VantorSDK::AdEvent;
using VantorSDK::AdSdk;
using VantorSDK::PubSub;

namespace {

// How each reported ad event reaches the analytics: the usage-hook key and the design event.
struct AdEventReport {
    AdEvent event;
    const char* usageKey;
    const char* flow;
};
// Events without a row (interstitial_closed, rewardvideo_closed, ad_will_open and ad_closed) are
// written to the debug log but not reported.
constexpr AdEventReport kReports[] = {
    {AdEvent::banner_loaded, "ad_banner_loaded", "ADBanner:Loaded:{0}"},
    {AdEvent::banner_failed, "ad_banner_fail", "ADBanner:Fail:{0}"},
    {AdEvent::banner_request, "ad_banner_request", "ADBanner:Request:{0}"},
    {AdEvent::interstitial_loaded, "ad_interstitial_loaded", "ADInterstitial:Loaded:{0}"},
    {AdEvent::interstitial_failed, "ad_interstitial_fail", "ADInterstitial:Fail:{0}"},
    {AdEvent::interstitial_opened, "ad_interstitial_open", "ADInterstitial:Open:{0}"},
    {AdEvent::interstitial_request, "ad_interstitial_request", "ADInterstitial:Request:{0}"},
    {AdEvent::rewardvideo_loaded, "ad_rewardvideo_loaded", "ADRewardVideo:Loaded:{0}"},
    {AdEvent::rewardvideo_failed, "ad_rewardvideo_fail", "ADRewardVideo:Fail:{0}"},
    {AdEvent::rewardvideo_opened, "ad_rewardvideo_open", "ADRewardVideo:Open:{0}"},
    {AdEvent::rewardvideo_finished, "ad_rewardvideo_finish", "ADRewardVideo:Finish:{0}"},
    {AdEvent::rewardvideo_request, "ad_rewardvideo_request", "ADRewardVideo:Request:{0}"},
};

}  // namespace

void AdInit::Awake() {
    // Set before the coroutine and Start run, as both pass this root on.
    uiRoot = &gameObject();
    StartCoroutine(Created());
}

engine::Routine AdInit::Created() {
    // The switches are process-wide, and OnAdConfigReady branches on testAdmobBiding, so they are
    // loaded before the kit can post its configuration. Only a stored 1 turns one on.
    forTest = engine::PlayerPrefs::GetInt(kTestAdKey) == 1;
    testAdmobBiding = engine::PlayerPrefs::GetInt(kTestAdmobBiddingKey) == 1;
    testDeviceHash = engine::PlayerPrefs::GetString(kTestDeviceHashKey);
    // Registered before InitAds, so that messages posted while the kit starts already find their
    // listener.
    PubSub::AddListener(AdSdk::MESSAGE_ADSDK_EVENT, this, &AdInit::OnAdSdkEventFire);
    PubSub::AddListener(AdSdk::MESSAGE_ADSDK_INIT, this, &AdInit::OnAdInit);
    PubSub::AddListener(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, this, &AdInit::OnOpenAdsLoaded);
    PubSub::AddListener(AdConfig::AD_CONFIG_INITED, this, &AdInit::OnAdConfigReady);
    PubSub::AddListener(EventDefine::ATT_READY, this, &AdInit::OnATTReady);
    // Lets OnDestroy skip the removal when the coroutine never got this far.
    listening_ = true;
    UmengEvent::Instance();
    GAEvent::Instance();
    // The online services have no start of their own here; the kit starts once the scene is
    // complete, because it takes the root out of the scene.
    co_await engine::Wait::Frame();
    if (VantorSDK::AdLogicManager* manager = VantorSDK::AdLogicManager::Instance())
        manager->InitAds(uiRoot.get());
}

void AdInit::Start() {
    if (InterstitalController* interstitial = InterstitalController::Instance())
        interstitial->Init(uiRoot.get());
    if (NotificationSender* sender = NotificationSender::Instance()) sender->Init();
}

void AdInit::OnDestroy() {
    if (!listening_) return;
    PubSub::RemoveListener(AdSdk::MESSAGE_ADSDK_EVENT, this, &AdInit::OnAdSdkEventFire);
    PubSub::RemoveListener(AdSdk::MESSAGE_ADSDK_INIT, this, &AdInit::OnAdInit);
    PubSub::RemoveListener(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, this, &AdInit::OnOpenAdsLoaded);
    PubSub::RemoveListener(AdConfig::AD_CONFIG_INITED, this, &AdInit::OnAdConfigReady);
    PubSub::RemoveListener(EventDefine::ATT_READY, this, &AdInit::OnATTReady);
    listening_ = false;
}

void AdInit::OnApplicationPause(bool paused) {
    // The unfinished-game reminder is the game controller's, which knows whether a game is in
    // progress; this only tells the kit.
    AdSdk* sdk = AdSdk::Instance();
    if (!sdk) return;
    if (paused)
        sdk->OnPause();
    else
        sdk->OnResume();
}

void AdInit::OnAdConfigReady(AdConfig* config) {
    // A configuration with an empty source text arrives with isInit false; neither consent nor the
    // network is started for it.
    if (!config || !config->isInit) return;
    VantorSDK::AdLogicManager& manager = *VantorSDK::AdLogicManager::Instance();
    if (!testAdmobBiding) {
        if (manager.IsShowCMP())
            manager.ShowGDPRDialog();
        else
            manager.InitAdRequest();
        return;
    }
    // ParseProvider ran before the switch was forced on and may have read "ad_provider", so the
    // list is emptied and rebuilt from the bidding key. The weight getters use their "_abid" keys
    // from here on.
    AdConfig::bidding().hasAdmobBidding = true;
    config->providers.clear();
    for (const auto& [key, value] : AdConfig::ParserParams(config->GetValue("ad_provider_abid"))) {
        if (value != "1") continue;
        VantorSDK::VantorUtils::Log("AdmobBid provider" + key);
        config->providers.push_back(key);
    }
    // Takes the place of the IsShowCMP choice: in this test mode consent is requested whatever the
    // rate says, and the network starts from that request's completion.
    manager.SetDebugMode(testDeviceHash);
}

// Makes at most one source per message. The name has to fit the mode: "admob" and "admob2" count
// only without bidding, "admobbid" only with it, so "admob" with bidding on creates nothing.
void AdInit::OnAdInit(const VantorSDK::AdInitObject& obj) {
    const bool bidding = AdConfig::bidding().hasAdmobBidding;
    std::unique_ptr<VantorSDK::AdBase> ad;
    if (obj.adName == "admob" && !bidding)
        ad = std::make_unique<VantorSDK::AdAdmob>();
    else if (obj.adName == "admob2" && !bidding)
        ad = std::make_unique<VantorSDK::AdAdmob2>();
    else if (obj.adName == "admobbid" && bidding)
        ad = std::make_unique<VantorSDK::AdAdmobBid>();
    if (!ad) return;
    // Init comes first because the move in the next step gives the source away and leaves ad null.
    ad->Init(obj.canvasGo.get(), obj.adConfig, obj.gdprConsent, obj.OnAdEvent);
    AdSdk::Instance()->SetAdList(std::move(ad));
}

// Type 0 shows an interstitial and 1 a rewarded video; another number is only logged.
void AdInit::OnOpenAdsLoaded(int type) {
    VantorGame::Utils::DebugLog("open ads loaded:" + std::to_string(type));
    if (type == 0)
        AdSdk::Instance()->ShowInterstitial();
    else if (type == 1)
        AdSdk::Instance()->ShowRewardedVideo(nullptr);
}

void AdInit::OnAdSdkEventFire(VantorSDK::AdBase* ad, AdEvent e) {
    // A null source is reported with an empty name.
    const std::string name = ad ? ad->ToString() : std::string();
    VantorGame::Utils::DebugLog("ad event stat name=" + name + ";event=" + VantorSDK::ToString(e));
    for (const AdEventReport& report : kReports) {
        if (report.event != e) continue;
        UmengEvent::Instance()->UmengOnEvent(report.usageKey, name);
        GAEvent::Instance()->SendFlow(report.flow, name, "", "");
        break;
    }
    // Placed after the loop so that the load is reported before the banner is shown; no other
    // loaded event triggers a show here.
    if (e == AdEvent::banner_loaded) AdSdk::Instance()->ShowBanner();
}
