#include "kit/AdSdk.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/Debug.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {

void AdSdk::Awake() {
    pauseDT = lastDT = engine::Clock::Now();
}

void AdSdk::InitWidgets(engine::GameObject* go) {
    canvasGo = go;
    VantorUtils::GetAllPackages();
}

void AdSdk::InitAds(engine::GameObject* go) {
    canvasGo = go;
    if (isAdInited) {
        VantorUtils::Log("AdSdk Already init ads!");
        return;
    }
    isAdInited = true;
    if (!VantorGame::Utils::IsMobilePlatform()) return;
    adConfig = std::make_unique<AdConfig>();
    adConfig->Init();
    VantorUtils::Log("AdSdk begin init config");
}

// --- Stand-ins until the orchestration lands: no source starts, so no ad is ever shown. ---

void AdSdk::SetAdList(std::unique_ptr<AdBase> obj) {
    adList.push_back(std::move(obj));
}

void AdSdk::OnAdEvent(AdBase* /*ad*/, AdEvent adEvent) {
    if (adEvent != AdEvent::rewardvideo_finished) return;
    if (auto finished = std::exchange(rewardedVideoFinishCallback, nullptr)) finished();
}

void AdSdk::ShowBanner() {
    showBanner = true;
}

void AdSdk::HideBanner() {
    showBanner = false;
}

bool AdSdk::CanShowInterstitial(int /*times*/) {
    return false;
}

void AdSdk::ShowSmartInterstitial(int /*times*/) {}

void AdSdk::ShowInterstitial() {}

void AdSdk::ShowRewardedVideo(std::function<void()> videoFinishCallback) {
    for (const auto& ad : adList) {
        if (!ad->IsVideoLoaded()) continue;
        rewardedVideoFinishCallback = std::move(videoFinishCallback);
        ad->ShowRewardedVideo();
        ++PopVideoTimes;
        return;
    }
}

bool AdSdk::canWatchVideo() {
    return IsVideoReady();
}

bool AdSdk::IsVideoReady() {
    return std::any_of(adList.begin(), adList.end(), [](const auto& ad) { return ad->IsVideoLoaded(); });
}

bool AdSdk::IsInterstitialReady() {
    return false;
}

void AdSdk::ShowSwitchMenuVideo() {}

void AdSdk::SentToBack() {}

void AdSdk::OnPause() {}

void AdSdk::OnResume() {}

bool AdSdk::IsShowingQuitDialog() const {
    return false;
}

void AdSdk::DebugFunction() {}

void AdSdk::ShowRate() {
    engine::Debug::Log("AdSdk ShowRate: market://details?id=" + std::string(kApplicationId));
}

Params AdSdk::AppOpts() const {
    return adConfig ? adConfig->GetAppOpts() : Params();
}

int AdSdk::GetRatePopTimes() const {
    if (!adConfig) return ratePopTimes;
    return VantorUtils::ParserInt(AdConfig::FirstOption(AppOpts(), "rate_pop").value_or("0"), 0);
}

int AdSdk::GetCmpConfig() const {
    for (const auto& [key, value] : AppOpts())
        if (key == "show_cmp" && !value.empty()) return VantorUtils::ParserInt(value, 0);
    return 0;
}

bool AdSdk::IsForceRedirect() {
    redirectType =
        VantorUtils::ParserInt(AdConfig::FirstOption(AppOpts(), "force_redirect").value_or("0"), 0);
    return redirectType > 0;
}

std::string AdSdk::GetRedirectUrl() const {
    return AdConfig::FirstOption(AppOpts(), "redirect_url").value_or("");
}

bool AdSdk::IsSkipAd() const {
    const std::optional<std::string> skip = AdConfig::FirstOption(AppOpts(), "skip_ad");
    const std::string& version = VantorGame::Utils::GetApplicationVersion();
    VantorUtils::Log("AdSdk IsSkipAd version = " + version + ", skip_ad = " + skip.value_or(""));
    return skip && *skip == version;
}

float AdSdk::GetAdLoadingDuration() const {
    const std::optional<std::string> value = AdConfig::FirstOption(AppOpts(), "ad_loading");
    const float duration = float(value ? VantorUtils::ParserInt(*value, 1) : 1);
    VantorUtils::Log("AdSdk ad_loading duration = " + std::to_string(duration));
    return duration;
}

bool AdSdk::IsFilterIp() const {
    if (!adConfig) return true;
    const std::optional<std::string> exe = AdConfig::FirstOption(adConfig->GetIpFilterOpts(), "exe");
    return !exe || *exe == "1";
}

std::string AdSdk::GetCheckUrl() const {
    return adConfig ? AdConfig::FirstOption(adConfig->GetIpFilterOpts(), "check").value_or("")
                    : std::string();
}

std::vector<int> AdSdk::GetNotificationContent() const {
    std::vector<int> hours{24, 72, 120, 360, 480, 600};
    if (!adConfig) return hours;
    bool enabled = false;
    for (const auto& [key, value] : adConfig->GetNotification()) {
        if (key == "exe") {
            enabled = value == "1";
        } else if (key == "timespan" && enabled) {
            hours.clear();
            std::istringstream list(value);
            for (std::string item; std::getline(list, item, ',');)
                if (const int hour = VantorUtils::ParserInt(item, -1); hour >= 0) hours.push_back(hour);
        }
    }
    return hours;
}

std::string AdSdk::DefaultShareUrl() {
    return std::string("https://play.google.com/store/apps/details?id=") + kApplicationId;
}

std::string AdSdk::GetFbShareUrl() const {
    if (!adConfig) return DefaultShareUrl();
    return AdConfig::LastOption(adConfig->GetFBShareOpts(), "url").value_or(DefaultShareUrl());
}

std::string AdSdk::GetOnlineParam(const std::string& key) const {
    return IsAdConfInited() ? adConfig->GetValue(key) : std::string();
}

Params AdSdk::GetRemoteConfig(const std::string& key) const {
    return adConfig ? AdConfig::ParserParams(GetOnlineParam(key)) : Params();
}

bool AdSdk::IsShowProvider(const std::string& provider) const {
    return IsAdConfInited() && std::find(adConfig->providers.begin(), adConfig->providers.end(), provider) !=
                                   adConfig->providers.end();
}

}  // namespace VantorSDK
