/*
 * Turns the remote option texts into the switches, limits and source list the ad kit runs on. Init
 * resets the fields and starts the remote source; OnAdConfigReady then parses what arrived and
 * announces the result on the bus. The bidding switch has to be read first, since it decides which
 * keys the source list and the weight getters ask for. It lives in an engine service and not in
 * the object, so each AdConfig sees the same one. The option getters parse their text anew on each
 * call through ParserParams.
 */
#include "kit/AdConfig.h"

#include "engine/Engine.h"
#include "engine/Excerpt.h"
#include "kit/PubSub.h"
#include "kit/ServiceRemoteConfig.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

namespace {
struct BiddingState : engine::EngineService {
    AdConfig::Bidding bidding;
};

// Splits the text at every separator; empty pieces are kept.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The tail is pushed even when it is empty, so "a;b;" gives "a", "b" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}
}  // namespace

AdConfig::Bidding& AdConfig::bidding() {
    return engine::Engine::Get().Service<BiddingState>().bidding;
}

void AdConfig::Init() {
    SetDefaultValue();
    remoteConfig = std::make_unique<ServiceRemoteConfig>();
    remoteConfig->Init();
}

// Leaves bidding() and remoteConfig as they are, so a bidding switch set earlier outlives a new
// Init.
void AdConfig::SetDefaultValue() {
    providers.clear();
    showBanner = showInterstitial = showRewardedVideo = false;
    showInterval = showVideoTimes = menuVideoInterval = resumeVideo = delay = 0;
    isInit = cmpReady = false;
}

void AdConfig::OnAdConfigReady() {
    // The last "admob" pair wins; without one the switch keeps its earlier value.
    for (const auto& [key, value] : GetBiddingOpts())
        if (key == "admob") bidding().hasAdmobBidding = value == "1";
    ParseProvider();
    ParseAdOpts();
    VantorUtils::Log(std::string("AdConfig ready: isInit = ") + (isInit ? "True" : "False") +
                     ", providers = " + Joined(providers) + "; posting " + AD_CONFIG_INITED);
    PubSub::Broadcast(AD_CONFIG_INITED, this);
}

// Appends to providers, so it relies on SetDefaultValue having cleared the list. "x=1;y=0;z=1"
// gives x and z. An empty text leaves isInit false, while "x=0" sets it with an empty list.
void AdConfig::ParseProvider() {
    const std::string value = GetValue(bidding().hasAdmobBidding ? "ad_provider_abid" : "ad_provider");
    if (value.empty()) return;
    for (const auto& [name, start] : ParserParams(value))
        if (start == "1") providers.push_back(name);
    isInit = true;
}

void AdConfig::ParseAdOpts() {
    for (const auto& [key, value] : ParserParams(GetValue("ad_opts"))) {
        if (key == "banner_on")
            showBanner = value == "1";
        else if (key == "full_on")
            showInterstitial = value == "1";
        else if (key == "rewardedvideo_on")
            showRewardedVideo = value == "1";
    }
    // A key missing from the text leaves its field as SetDefaultValue set it, at 0; the number
    // passed to ParserInt plays a part only when the key is present.
    for (const auto& [key, value] : ParserParams(GetValue("full_opts_extra"))) {
        if (key == "times")
            showInterval = VantorUtils::ParserInt(value, 3);
        else if (key == "video_cap")
            showVideoTimes = VantorUtils::ParserInt(value, 100);
        else if (key == "video_menu")
            menuVideoInterval = VantorUtils::ParserInt(value, 10);
        else if (key == "delay")
            delay = VantorUtils::ParserInt(value, 0);
        else if (key == "rewardedvideo")
            resumeVideo = VantorUtils::ParserInt(value, 0);
    }
}

void AdConfig::OnAdmobReady(bool isBid) {
    VantorUtils::Log("CMP accept and admob ready");
    cmpReady = true;
    bidding().admobBiddingReady = isBid;
}

std::string AdConfig::GetValue(const std::string& key) const {
    return remoteConfig ? remoteConfig->GetValue(key) : std::string();
}

Params AdConfig::GetOpts(const std::string& key) const {
    return ParserParams(GetValue(key));
}

Params AdConfig::GetAdConfiguration(const std::string& provider) const {
    return GetOpts(provider);
}

Params AdConfig::ParserParams(const std::string& paramStr) {
    Params params;
    if (paramStr.empty()) return params;
    for (const std::string& piece : Split(paramStr, ';')) {
        std::vector<std::string> parts = Split(piece, '=');
        // "a=" splits into "a" and "" and is kept with an empty value; "a" gives one part and
        // "a=b=c" three, so both are dropped. A value can therefore hold neither "=" nor ";".
        if (parts.size() != 2) continue;
        VantorUtils::Log("ParserParams key " + parts[0] + ", val = " + engine::Excerpt(parts[1]));
        params.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return params;
}

Params AdConfig::GetBannerOpts() const {
    return GetOpts(bidding().hasAdmobBidding ? "banner_opts_abid" : "banner_opts");
}

Params AdConfig::GetInterstitialOpts() const {
    return GetOpts(bidding().hasAdmobBidding ? "full_opts_abid" : "full_opts");
}

Params AdConfig::GetVideoOpts() const {
    return GetOpts(bidding().hasAdmobBidding ? "video_opts_abid" : "video_opts");
}

std::optional<std::string> AdConfig::FirstOption(const Params& params, const std::string& key) {
    for (const auto& [name, value] : params)
        if (name == key) return value;
    return std::nullopt;
}

// Walks backwards, so for "k=1;k=2" it returns "2" where FirstOption returns "1".
std::optional<std::string> AdConfig::LastOption(const Params& params, const std::string& key) {
    for (auto it = params.rbegin(); it != params.rend(); ++it)
        if (it->first == key) return it->second;
    return std::nullopt;
}

}  // namespace VantorSDK
