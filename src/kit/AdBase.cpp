/*
 * Holds what the ad sources share: reading identifiers and weights from the configuration,
 * starting the first loads and reporting events. Init stores its arguments, fills the weights and
 * identifiers under keys built from ToString, and ends in OnInit, which calls the virtual request
 * methods of the derived source. That order matters, since OnInit decides by the weights and the
 * requests use the identifiers.
 */
#include "kit/AdBase.h"

#include "kit/AdConfig.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {
namespace {

const char* Flag(bool flag) {
    return flag ? "True" : "False";
}

// The fallback of 0 also switches a format off, because OnInit requests only weights above 0.
int Weight(const Params& weights, const std::string& key) {
    return VantorUtils::ParserInt(AdConfig::FirstOption(weights, key).value_or(""), 0);
}

}  // namespace

void AdBase::Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback) {
    gdprAgreeState = gdprState;
    eventCallback = std::move(callback);
    goParent = go;
    adConf = conf;
    bannerFailedTimes = interstitialFailedTimes = rewardVideoFailedTimes = 0;
    bannerLoaded = interstitialLoaded = false;
    // Without a configuration the source keeps its callback and parent but requests nothing.
    if (!conf) return;
    GetPriority(*conf);
    const std::string name = ToString();
    // For "admob2" the group is "admob2_ids" and the banner key "admob2_b"; "app_key" has no
    // prefix, and other keys are ignored.
    for (const auto& [key, value] : conf->GetAdConfiguration(name + "_ids")) {
        // An empty entry leaves the identifier already held in place.
        if (value.empty()) continue;
        if (key == "app_key")
            appKey = value;
        else if (key == name + "_b")
            idBanner = value;
        else if (key == name + "_f")
            idInterstitail = value;
        else if (key == name + "_v")
            idVideo = value;
    }
    VantorUtils::Log("AdSdk Init " + name + ", conf.showBanner: " + Flag(conf->showBanner) +
                     ", conf.showInterstitial: " + Flag(conf->showInterstitial) +
                     ", conf.showRewardedVideo: " + Flag(conf->showRewardedVideo));
    OnInit();
}

void AdBase::GetPriority(const AdConfig& conf) {
    const std::string name = ToString();
    priorityBanner = Weight(conf.GetBannerOpts(), name + "_b");
    priorityInterstitial = Weight(conf.GetInterstitialOpts(), name + "_f");
    priorityVideo = Weight(conf.GetVideoOpts(), name + "_v");
    VantorUtils::Log("AdSdk GetPriority " + name + " priorityBanner = " + std::to_string(priorityBanner) +
                     ", priorityInterstitial = " + std::to_string(priorityInterstitial) +
                     ", priorityVideo = " + std::to_string(priorityVideo));
}

void AdBase::OnInit() {
    VantorUtils::Log(
        "AdSdk Init " + ToString() + ", appKey: " + appKey + ", idInterstitail: " + idInterstitail +
        ", priorityInterstitial = " + std::to_string(priorityInterstitial) + ", idVideo: " + idVideo +
        ", idBanner: " + idBanner + ", priorityVideo = " + std::to_string(priorityVideo));
    if (!adConf) return;
    if (adConf->showBanner && priorityBanner > 0) {
        // Reported before the request, so that an outcome raised during the call cannot precede
        // it.
        SafeCallback(AdEvent::banner_request);
        RequestBanner();
    }
    if (adConf->showInterstitial && priorityInterstitial > 0) {
        SafeCallback(AdEvent::interstitial_request);
        RequestInterstitial();
    }
    if (adConf->showRewardedVideo && priorityVideo > 0) {
        SafeCallback(AdEvent::rewardvideo_request);
        RequestVideo();
    }
}

void AdBase::SafeCallback(AdEvent adEvent) {
    // Calling an empty std::function would throw. Passing this lets one callback serve several
    // sources.
    if (eventCallback) eventCallback(this, adEvent);
}

}  // namespace VantorSDK
