/*
 * Carries ad requests from the game to the sources and their events back. InitAds makes the
 * configuration, DelayInitAdConf polls until it is ready, and DoInitAds then announces one
 * provider per frame; started sources arrive in adList through SetAdList. A request first passes
 * the gates for watchdog, configuration and rating, then a loaded source is picked, by highest
 * priority for banners and by a weighted draw for interstitials and videos. Source events come
 * back through OnAdEvent to FireEvent, which also pays out a finished video. The times lastDT,
 * kept in PlayerPrefs, and pauseDT decide when menu and resume videos are due.
 */
#include "kit/AdSdk.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "kit/DataGDPRConfirm.h"
#include "kit/PubSub.h"
#include "kit/RateController.h"
#include "kit/VantorUtils.h"
#include "kit/WatchDog.h"
#include "services/Utils.h"

namespace VantorSDK {

namespace {

const char* Flag(bool flag) {
    return flag ? "True" : "False";
}

// Milliseconds since 1970 of the local date-time, the text form "lastDT" is kept in.
std::int64_t Millis(const engine::DateTime& at) {
    // 5 seconds and 250 milliseconds give 5250; ShowSwitchMenuVideo splits the number again with /
    // 1000 and % 1000.
    return at.ToEpochSeconds() * 1000 + at.millisecond;
}

// Divides as double, so parts of a minute survive: 90000 ms gives 1.5. The result is negative when
// the clock was set back between the two times.
double MinutesBetween(const engine::DateTime& from, const engine::DateTime& to) {
    return double(Millis(to) - Millis(from)) / 60000.0;
}

// "%41" and "+" decoded; a broken escape stands as it is.
std::string UrlUnescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // Both digits were checked above, so stoi cannot throw here: "41" in base 16 is 65,
            // the letter A. The skip of 2 plus the loop's own step passes the whole escape.
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The weighted draw: the first adapter whose running total exceeds a uniform draw below the total.
AdBase* Draw(const std::vector<std::pair<int, AdBase*>>& totals, int total) {
    // Weights 3 and 2 arrive as running totals 3 and 5: a draw of 0 to 2 picks the first source, 3
    // or 4 the second. A source of weight 0 repeats the total before it, so it is not picked.
    const int r = VantorGame::Utils::GetRandomInt(total);
    for (const auto& [runningTotal, ad] : totals)
        if (runningTotal > r) return ad;
    // Reached when no total exceeds the draw, as with an empty list; the callers take null as
    // nothing to show and cancel.
    return nullptr;
}

}  // namespace

void AdSdk::Awake() {
    pauseDT = lastDT = engine::Clock::Now();
}

void AdSdk::InitWidgets(engine::GameObject* go) {
    canvasGo = go;
    VantorUtils::GetAllPackages();
}

void AdSdk::InitAds(engine::GameObject* go) {
    // Set ahead of the check below, so providers that DoInitAds has not reached yet also start on
    // the new root.
    canvasGo = go;
    if (isAdInited) {
        VantorUtils::Log("AdSdk Already init ads!");
        for (const auto& ad : adList) ad->ChangeParent(go);
        return;
    }
    // Set before the platform test: off a phone, later calls take the branch above too, and
    // adConfig stays null, which is why the readers further down test it.
    isAdInited = true;
    pauseDT = lastDT = engine::Clock::Now();
    if (!VantorGame::Utils::IsMobilePlatform()) return;
    adConfig = std::make_unique<AdConfig>();
    adConfig->Init();
    VantorUtils::Log("AdSdk begin init config");
    StartCoroutine(DelayInitAdConf());
}

engine::Routine AdSdk::DelayInitAdConf() {
    // There is no time limit on this wait; until both flags are set, neither the sources nor the
    // options below are touched.
    auto configReady = [this] { return adConfig && adConfig->isInit && adConfig->cmpReady; };
    while (!configReady()) co_await engine::Wait::Seconds(0.1);
    VantorUtils::Log("AdSdk config ready");
    // IsForceRedirect also stores redirectType. This runs before the skip_ad test, so a redirect
    // opens even for a version whose ads are skipped.
    if (IsForceRedirect() && !GetRedirectUrl().empty())
        engine::Application::OpenURL(UrlUnescape(GetRedirectUrl()));
    // When skip_ad matches, no provider is announced, but the options below are still read.
    if (!IsSkipAd()) {
        if (AdConfig::bidding().hasAdmobBidding) {
            double waited = 0;
            // Gives bidding up to BIDDING_TIMEOUT seconds and then goes on without it. The time is
            // the sum of the 0.1 s pauses asked for, not a clock reading.
            while (!AdConfig::bidding().admobBiddingReady && waited < Config::BIDDING_TIMEOUT) {
                co_await engine::Wait::Seconds(0.1);
                waited += 0.1;
            }
        }
        StartCoroutine(DoInitAds());
    }
    // With a repeated key the last pair wins, and the current value is handed to the parser as the
    // fallback.
    for (const auto& [key, value] : AppOpts()) {
        if (key == "switch_menu")
            switchMenu = VantorUtils::ParserInt(value, switchMenu);
        else if (key == "ad_after_rate")
            adAfterRate = VantorUtils::ParserInt(value, adAfterRate);
        else if (key == "contact_email")
            email = value;
    }
}

engine::Routine AdSdk::DoInitAds() {
    // Read once before the loop, so every provider of this start gets the same consent answer.
    const bool gdprConsent = DataGDPRConfirm::Instance()->gdprConfirm.agree;
    // A copy, because the loop gives up a frame after each provider and must not depend on the
    // configuration's own list staying unchanged meanwhile.
    const std::vector<std::string> providers = adConfig->providers;
    for (const std::string& name : providers) {
        VantorUtils::Log("AdSdk InitAds ad = " + name);
        AdInitObject obj;
        obj.adName = name;
        obj.canvasGo = canvasGo;
        obj.adConfig = adConfig.get();
        obj.gdprConsent = gdprConsent;
        obj.OnAdEvent = [this](AdBase* ad, AdEvent adEvent) { OnAdEvent(ad, adEvent); };
        PubSub::Broadcast(MESSAGE_ADSDK_INIT, obj);
        // The own source is made right here rather than left to a listener of the broadcast.
        if (name == "own") {
            showSelfAd = true;
            StartSelfAd(obj);
        }
        // Providers start in separate frames, so adList can still be growing while the game
        // already asks for ads.
        co_await engine::Wait::Frame();
    }
}

void AdSdk::SetAdList(std::unique_ptr<AdBase> obj) {
    // adList owns the source. Growing the vector moves only the unique_ptrs, so raw AdBase
    // pointers such as currentBanner stay valid.
    adList.push_back(std::move(obj));
}

void AdSdk::OnAdEvent(AdBase* ad, AdEvent adEvent) {
    StartCoroutine(FireEvent(ad, adEvent));
}

engine::Routine AdSdk::FireEvent(AdBase* ad, AdEvent adEvent) {
    // The pause lets the source's own call return before listeners run; they hear the event before
    // any payout below.
    co_await engine::Wait::Frame();
    PubSub::Broadcast(MESSAGE_ADSDK_EVENT, ad, adEvent);
    if (adEvent != AdEvent::rewardvideo_finished) co_return;
    // A payout with no video started since the last one is a repeated report: it pays nothing.
    if (!std::exchange(videoPayPending_, false)) {
        VantorUtils::Log("AdSdk rewardvideo_finished without a video waiting for it, ignored");
        co_return;
    }
    // The callback is taken out before it is called, so one that starts another video can store a
    // new callback without losing it afterwards.
    if (auto finished = std::exchange(rewardedVideoFinishCallback, nullptr))
        finished();
    else
        PubSub::Broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
}

bool AdSdk::DogAllows(const char* refusal) const {
    WatchDog* dog = WatchDog::Instance();
    // A missing WatchDog lets ads through; only one with isDog set blocks.
    if (!dog || !dog->isDog) return true;
    if (refusal) VantorUtils::Log(refusal);
    VantorUtils::Log(std::string("WatchDog is bad state: ") + Flag(dog->isDog));
    return false;
}

bool AdSdk::RateAllows() const {
    RateController* rate = RateController::Instance();
    // With the gate on, a missing RateController blocks, the opposite of a missing WatchDog in
    // DogAllows.
    return adAfterRate != 1 || (rate && rate->saveData.isRated);
}

void AdSdk::Cancel() {
    // Interstitial and rewarded video requests return nothing, so a refusal reaches a waiting
    // listener through this message.
    PubSub::Broadcast(MESSAGE_ADSDK_CANCEL_EVENT);
}

void AdSdk::ShowBanner() {
    // Records the wish, not the result: it stays true when no banner is loaded, and OnResume tries
    // again.
    showBanner = true;
    DoShowBanner();
}

void AdSdk::HideBanner() {
    // Clearing the wish keeps OnResume from bringing the banner back.
    showBanner = false;
    DoHideBanner();
}

void AdSdk::DoShowBanner() {
    if (!DogAllows(nullptr) || !IsAdConfInited() || !adConfig->cmpReady || !adConfig->showBanner ||
        !RateAllows() || !showBanner)
        return;
    AdBase* candidate = nullptr;
    for (const auto& ad : adList) {
        if (!ad->IsBannerLoaded()) {
            engine::Debug::Log("AdSdk banner not loaded: " + ad->ToString());
            continue;
        }
        // The strict comparison keeps the earlier source on a tie: priorities 5, 7, 7 pick the
        // second one.
        if (!candidate || ad->priorityBanner > candidate->priorityBanner) candidate = ad.get();
    }
    if (!candidate) return;
    VantorUtils::Log("AdSdk Refresh banner!");
    // Sources are compared by their text name. A different one is hidden before the new banner
    // shows, so two do not overlap; the same one is just shown again.
    if (!currentBanner || currentBanner->ToString() != candidate->ToString()) {
        VantorUtils::Log("AdSdk Hide Current banner!");
        if (currentBanner) currentBanner->HideBanner();
    }
    currentBanner = candidate;
    currentBanner->ShowBanner();
}

void AdSdk::DoHideBanner() {
    if (currentBanner) currentBanner->HideBanner();
    // With no current banner, BannerHeightInPixels reports 0.
    currentBanner = nullptr;
}

bool AdSdk::ConfigReady() const {
    // IsAdConfInited comes first because it also checks adConfig for null.
    return IsAdConfInited() && adConfig->cmpReady;
}

bool AdSdk::CanShowInterstitial(int times) {
    if (!DogAllows("AdSdk WatchDog is bad")) {
        Cancel();
        return false;
    }
    if (!ConfigReady() || !adConfig->showInterstitial) {
        VantorUtils::Log("AdSdk IsAdConfInited false");
        Cancel();
        return false;
    }
    // An interval below 1 turns interstitials off and keeps the remainder from dividing by zero.
    // An interval of 3 passes times 0, 3 and 6.
    if (adConfig->showInterval < 1 || times % adConfig->showInterval != 0) {
        VantorUtils::Log("AdSdk times not match");
        Cancel();
        return false;
    }
    if (!RateAllows()) {
        VantorUtils::Log("AdSdk RateController false");
        Cancel();
        return false;
    }
    if (adList.empty()) {
        VantorUtils::Log("AdSdk adList.Count is zero");
        Cancel();
        return false;
    }
    return true;
}

void AdSdk::ShowSmartInterstitial(int times) {
    VantorUtils::Log("AdSdk ShowSmartInterstitial");
    if (!CanShowInterstitial(times)) {
        Cancel();
        return;
    }
    VantorUtils::Log("AdSdk CanShowInterstitial");
    // The gates are tested again inside, since the game can also call ShowInterstitial directly;
    // the pacing by times belongs only to the check above.
    ShowInterstitial();
}

void AdSdk::ShowInterstitial() {
    if (!DogAllows("AdSdk WatchDog is bad")) {
        Cancel();
        return;
    }
    if (!ConfigReady() || !adConfig->showInterstitial) {
        VantorUtils::Log("AdSdk IsAdConfInited false");
        Cancel();
        return;
    }
    if (!RateAllows()) {
        VantorUtils::Log("AdSdk RateController false");
        Cancel();
        return;
    }
    if (adList.empty()) {
        VantorUtils::Log("AdSdk adList.Count is zero");
        Cancel();
    }
    std::vector<std::pair<int, AdBase*>> totals;
    int total = 0;
    for (const auto& ad : adList) {
        if (ad->IsInterstitalLoaded()) {
            // A negative priority counts as 0, because Draw needs totals that do not fall:
            // priorities 2, -1, 3 give 2, 2, 5, and the middle source is not drawn. Sources that
            // are not loaded stay out of the list.
            total += std::max(0, ad->priorityInterstitial);
            totals.emplace_back(total, ad.get());
        }
        VantorUtils::Log("AdSdk ad = " + ad->ToString() +
                         ", IsInterstitalLoaded = " + Flag(ad->IsInterstitalLoaded()) +
                         ", InterstitalPriority = " + std::to_string(ad->priorityInterstitial) +
                         ", total = " + std::to_string(total));
    }
    AdBase* chosen = Draw(totals, total);
    if (!chosen) {
        Cancel();
        return;
    }
    VantorUtils::Log("AdSdk ShowInterstitial");
    StartCoroutine(DelayShowInterstitial(chosen));
}

engine::Routine AdSdk::DelayShowInterstitial(AdBase* ad) {
    // Even without a delay the ad waits one frame, so it never opens inside the caller's own call.
    if (adConfig->delay <= 0) {
        co_await engine::Wait::Frame();
    } else {
        // Shifting a 64-bit draw right by 11 leaves 53 bits, as many as a double holds exactly, so
        // the fraction lies from 0 up to but not including 1. With a delay of 4, a fraction of
        // 0.25 waits 1 second.
        const double fraction =
            double(engine::Engine::Get().random()() >> 11) / double(std::uint64_t(1) << 53);
        co_await engine::Wait::Seconds(fraction * adConfig->delay);
    }
    // Read after the wait, so a SetMute made during it still counts.
    if (mute) ad->SetMute();
    // Listeners hear of the opening before the source is asked to show.
    PubSub::Broadcast(MESSAGE_ADSDK_EVENT, ad, AdEvent::interstitial_opened);
    ad->ShowInterstitial();
}

bool AdSdk::VideoAllowed() const {
    // The rating gate is not part of this: a rewarded video may play before the player has rated.
    // ShowSwitchMenuVideo adds that gate itself.
    return DogAllows(nullptr) && ConfigReady() && adConfig->showRewardedVideo &&
           adConfig->showVideoTimes >= PopVideoTimes;
}

void AdSdk::ShowRewardedVideo(std::function<void()> videoFinishCallback) {
    if (!VideoAllowed()) {
        Cancel();
        return;
    }
    if (adList.empty()) Cancel();
    std::vector<std::pair<int, AdBase*>> totals;
    int total = 0;
    for (const auto& ad : adList) {
        if (ad->IsVideoLoaded()) {
            total += std::max(0, ad->priorityVideo);
            totals.emplace_back(total, ad.get());
        }
        VantorUtils::Log("AdSdk ad = " + ad->ToString() + ", IsVideoLoaded = " + Flag(ad->IsVideoLoaded()) +
                         ", priority = " + std::to_string(ad->priorityVideo) +
                         ", total = " + std::to_string(total));
    }
    AdBase* chosen = Draw(totals, total);
    if (!chosen) {
        Cancel();
        return;
    }
    if (mute) chosen->SetMute();
    // Callback and flag are set before the source starts, so its finish report finds them. A
    // callback left by an earlier unpaid video is replaced.
    rewardedVideoFinishCallback = std::move(videoFinishCallback);
    videoPayPending_ = true;
    chosen->ShowRewardedVideo();
    // Counts videos started, whether or not they are watched to the end.
    ++PopVideoTimes;
    PubSub::Broadcast(MESSAGE_ADSDK_EVENT, chosen, AdEvent::rewardvideo_opened);
}

bool AdSdk::canWatchVideo() {
    // Asks the same gates as ShowRewardedVideo but posts no cancel message, so it suits a button's
    // state.
    return VideoAllowed() && IsVideoReady();
}

bool AdSdk::IsVideoReady() {
    return std::any_of(adList.begin(), adList.end(), [](const auto& ad) { return ad->IsVideoLoaded(); });
}

bool AdSdk::IsInterstitialReady() {
    return std::any_of(adList.begin(), adList.end(),
                       [](const auto& ad) { return ad->IsInterstitalLoaded(); });
}

void AdSdk::StoreLastDT() {
    lastDT = engine::Clock::Now();
    // Saved at once, so the pacing of menu videos outlasts the run.
    engine::PlayerPrefs::SetString(kLastDTKey, std::to_string(Millis(lastDT)));
    engine::PlayerPrefs::Save();
}

void AdSdk::ShowSwitchMenuVideo() {
    // This video is an offer, not something the player asked for, so a refusal stays silent and
    // posts no cancel message.
    if (!DogAllows(nullptr) || !ConfigReady() || !adConfig->showRewardedVideo || !RateAllows()) return;
    // The stored time replaces the run's own, so the interval counts across restarts.
    if (engine::PlayerPrefs::HasKey(kLastDTKey)) {
        const std::string text = engine::PlayerPrefs::GetString(kLastDTKey);
        char* end = nullptr;
        // The parse must end at the terminator, so "12ab" is refused. Empty text also ends there,
        // hence the separate test for it below.
        const long long millis = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && end && *end == '\0')
            lastDT = engine::DateTime::FromEpochSeconds(millis / 1000, int(millis % 1000));
        else
            VantorUtils::Log("AdSdk lastDT is not a time, kept the run's: " + text);
    }
    // IsVideoReady is asked before the time is stored, so having no loaded video does not use up
    // the interval.
    if (MinutesBetween(lastDT, engine::Clock::Now()) > adConfig->menuVideoInterval && IsVideoReady()) {
        StoreLastDT();
        ShowRewardedVideo(nullptr);
    }
}

void AdSdk::SentToBack() {
    if (VantorGame::Utils::GetPlatform() == engine::RuntimePlatform::Android)
        engine::Application::MoveToBack();
}

void AdSdk::OnPause() {
    pauseDT = engine::Clock::Now();
    // DoHideBanner leaves showBanner as it was, unlike HideBanner, so OnResume can restore the
    // banner.
    DoHideBanner();
}

void AdSdk::OnResume() {
    DoShowBanner();
    if (!adConfig) return;
    const double minutes = MinutesBetween(pauseDT, engine::Clock::Now());
    if (minutes < adConfig->menuVideoInterval) return;
    VantorUtils::Log("AdSdk OnResume ts.TotalMinutes: " + std::to_string(minutes) + ", ready to play video!");
    // Nothing is played here: the broadcast below goes out with resumeVideo whatever its value,
    // and only the value 1 with a loaded video restarts the menu timer.
    if (adConfig->resumeVideo == 1 && IsVideoReady()) StoreLastDT();
    PubSub::Broadcast(MESSAGE_ADSDK_OPEN_ADS_LOADED, adConfig->resumeVideo);
}

void AdSdk::DebugFunction() {
    for (const auto& ad : adList)
        VantorUtils::Log("AdSdk ad = " + ad->ToString() + ", IsInterstitalLoaded = " +
                         Flag(ad->IsInterstitalLoaded()) + ", IsVideoLoaded = " + Flag(ad->IsVideoLoaded()) +
                         ", IsBannerLoaded = " + Flag(ad->IsBannerLoaded()));
}

void AdSdk::ShowRate() {
    const std::string url = "market://details?id=" + std::string(kApplicationId);
    // The market address is opened only on Android, where the store app handles it; elsewhere it
    // is just logged.
    if (VantorGame::Utils::GetPlatform() == engine::RuntimePlatform::Android)
        engine::Application::OpenURL(url);
    else
        engine::Debug::Log("AdSdk ShowRate: " + url);
}

Params AdSdk::AppOpts() const {
    return adConfig ? adConfig->GetAppOpts() : Params();
}

int AdSdk::GetRatePopTimes() const {
    // ratePopTimes serves only while there is no configuration; once there is one, a missing
    // "rate_pop" gives 0.
    if (!adConfig) return ratePopTimes;
    return VantorUtils::ParserInt(AdConfig::FirstOption(AppOpts(), "rate_pop").value_or("0"), 0);
}

int AdSdk::GetCmpConfig() const {
    // An empty "show_cmp" is passed over, so the first pair with a value decides.
    for (const auto& [key, value] : AppOpts())
        if (key == "show_cmp" && !value.empty()) return VantorUtils::ParserInt(value, 0);
    return 0;
}

bool AdSdk::IsForceRedirect() {
    // Stored as well as tested, so GetRedirectType is current only after this call.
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
    // The match is exact text: "1.2" does not skip version "1.2.0", and a missing option skips
    // nothing.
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
    // Filtering is the default: only an "exe" present with a value other than "1" turns it off.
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
    // The order of the pairs matters: "timespan" counts only after an "exe" of "1".
    for (const auto& [key, value] : adConfig->GetNotification()) {
        if (key == "exe") {
            enabled = value == "1";
        } else if (key == "timespan" && enabled) {
            // The remote list replaces the default hours. Items that are negative or not numbers
            // are left out: "24,-5,48" gives 24 and 48.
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
    // The last "url" wins here, where most readers above take the first match.
    return AdConfig::LastOption(adConfig->GetFBShareOpts(), "url").value_or(DefaultShareUrl());
}

std::string AdSdk::GetOnlineParam(const std::string& key) const {
    return IsAdConfInited() ? adConfig->GetValue(key) : std::string();
}

Params AdSdk::GetRemoteConfig(const std::string& key) const {
    return adConfig ? AdConfig::ParserParams(GetOnlineParam(key)) : Params();
}

bool AdSdk::IsShowProvider(const std::string& provider) const {
    // False until the configuration is ready, so the self-promotion checks that ask for "own" stay
    // false until then too.
    return IsAdConfInited() && std::find(adConfig->providers.begin(), adConfig->providers.end(), provider) !=
                                   adConfig->providers.end();
}

}  // namespace VantorSDK
