/*
 * Keeps a saved list of promoted apps, each with its install and reward state. Awake restores the
 * list and subscribes to icon downloads; AsyncInitAds then merges in the ads on offer, spread over
 * several fixed updates. MoveInstalled advances entries whose app is found on the device, and
 * SetRewardGot marks them as rewarded, which takes them out of what GetAdRewardList returns. The
 * list is an optional that stays empty until a save is restored or a merge begins.
 */
#include "kit/AdRewardBoard.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Json.h"
#include "kit/Config.h"
#include "kit/GameSaveData.h"
#include "kit/PubSub.h"
#include "kit/SelfAd.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

// The tracking parameters are joined with "&", which relies on ad.url already having a query part.
// Without icon data the icon stays empty until a download or the last pass of AsyncInitAds fills
// it.
AdRewardSave::AdRewardSave(const SelfAdUnitData& ad, const SelfAdIconData* adIconData)
    : appId(ad.id),
      state(VantorUtils::IsPackageInstalled(ad.id) ? APP_STATE_INSTALLED : APP_STATE_NOT_INTALL),
      title(ad.title),
      desc(ad.desc),
      url(ad.url + "&utm_source=" + Config::APPLICATION_ID + "&utm_campaign=more"),
      icon(adIconData ? adIconData->iconUrl : std::string()),
      reward(ad.reward) {}

void AdRewardBoard::Awake() {
    if (GameSaveData::Instance()->Exist(kSaveKey)) {
        const nlohmann::json json = engine::ParseJson(GameSaveData::Instance()->GetData(kSaveKey));
        try {
            if (json.is_discarded() || !json.is_array()) throw std::runtime_error("not a JSON list");
            // Entries are gathered in a local list and moved over at the end, so one bad entry
            // rejects the whole save and does not leave it half loaded.
            std::vector<AdRewardSave> list;
            for (const auto& item : json) {
                AdRewardSave entry = item.get<AdRewardSave>();
                // The range check relies on the state constants being consecutive, with not
                // installed lowest and rewarded highest.
                if (entry.state < AdRewardSave::APP_STATE_NOT_INTALL ||
                    entry.state > AdRewardSave::APP_STATE_REWARED)
                    throw std::runtime_error("state " + std::to_string(entry.state) + " of " + entry.appId);
                list.push_back(std::move(entry));
            }
            adRewardSave = std::move(list);
        } catch (const std::exception& error) {
            VantorUtils::Log(std::string("AdRewardBoard load data exp: ") + error.what());
        }
    }
    if (adRewardSave) {
        VantorUtils::GetAllPackages();
        MoveInstalled();
        Save();
    }
    PubSub::AddListener<SelfAdIconData>(
        SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED,
        Callback<SelfAdIconData>(this,
                                 [self = engine::WeakRef<AdRewardBoard>(this)](const SelfAdIconData& icon) {
                                     if (AdRewardBoard* live = self.get()) live->OnIconDownloaded(icon);
                                 }));
}

// Does nothing until SelfAd is initialized, so a call made too early has to be repeated.
void AdRewardBoard::InitAds() {
    if (SelfAd::Instance()->inited) StartCoroutine(AsyncInitAds());
}

engine::Routine AdRewardBoard::AsyncInitAds() {
    // Noted before the list is created, because it decides where ads go. A first build appends
    // them in the order offered; later, new ones go to the front. With A and B saved and C then D
    // new, the list becomes D, C, A, B.
    const bool startedEmpty = !adRewardSave;
    if (startedEmpty) adRewardSave.emplace();
    const std::vector<SelfAdUnitData> allAds = SelfAd::Instance()->GetAvailableInstallAds();
    VantorUtils::Log("InitAds allAds: " + std::to_string(allAds.size()));
    for (const SelfAdUnitData& unit : allAds) {
        const std::optional<SelfAdIconData> icon = SelfAd::Instance()->GetRandomIcon(unit.id, false);
        co_await engine::Wait::FixedUpdate();
        const SelfAdIconData* iconData = icon ? &*icon : nullptr;
        // The reference and the iterator are taken after one wait and used before the next, since
        // the list may change while the coroutine is suspended.
        std::vector<AdRewardSave>& list = *adRewardSave;
        auto same = std::find_if(list.begin(), list.end(),
                                 [&unit](const AdRewardSave& e) { return e.appId == unit.id; });
        // An app already in a restored list keeps its state and texts; only its icon is replaced,
        // by an empty one if none was found.
        if (startedEmpty)
            list.emplace_back(unit, iconData);
        else if (same == list.end())
            list.emplace(list.begin(), unit, iconData);
        else
            same->icon = icon ? icon->iconUrl : std::string();
        co_await engine::Wait::FixedUpdate();
    }
    // An icon that arrived while its entry was not yet in the list.
    for (AdRewardSave& entry : *adRewardSave)
        for (const SelfAdIconData& icon : SelfAd::Instance()->selfAdIconList)
            if (entry.icon.empty() && icon.isLoaded && !icon.id.empty() && icon.id == entry.appId)
                entry.icon = icon.iconUrl;
    Save();
    // Set last, so that during the first merge GetAdRewardList returns an empty list and not a
    // partial one.
    inited = true;
}

std::vector<AdRewardSave> AdRewardBoard::GetAdRewardList() const {
    std::vector<AdRewardSave> list;
    if (!inited || !adRewardSave || !SelfAd::Instance()->inited) return list;
    for (const AdRewardSave& entry : *adRewardSave)
        if (entry.state == AdRewardSave::APP_STATE_NOT_INTALL ||
            entry.state == AdRewardSave::APP_STATE_INSTALLED)
            list.push_back(entry);
    return list;
}

void AdRewardBoard::OpenMarket(const std::string& /*appId*/, const std::string& url) {
    engine::Application::OpenURL(url);
}

// Changes the first entry with this id; an unknown id alters nothing, though the list is still
// saved. MoveInstalled leaves rewarded entries alone, so the app does not come back on offer.
void AdRewardBoard::SetRewardGot(const std::string& appId) {
    if (!adRewardSave) return;
    for (AdRewardSave& entry : *adRewardSave)
        if (entry.appId == appId) {
            entry.state = AdRewardSave::APP_STATE_REWARED;
            break;
        }
    Save();
}

void AdRewardBoard::RefreshAllState() {
    VantorUtils::GetAllPackages();
    MoveInstalled();
    Save();
}

void AdRewardBoard::Save() {
    if (adRewardSave) GameSaveData::Instance()->Save(kSaveKey, *adRewardSave);
}

// An icon whose app is not listed yet is passed over here; the last pass of AsyncInitAds can still
// pick it up from selfAdIconList.
void AdRewardBoard::OnIconDownloaded(const SelfAdIconData& icon) {
    if (!adRewardSave) return;
    for (AdRewardSave& entry : *adRewardSave)
        if (entry.appId == icon.id) {
            entry.icon = icon.iconUrl;
            Save();
            return;
        }
}

// Moves one way only: an app removed from the device later keeps its installed state.
void AdRewardBoard::MoveInstalled() {
    for (AdRewardSave& entry : *adRewardSave)
        if (entry.state == AdRewardSave::APP_STATE_NOT_INTALL && VantorUtils::IsPackageInstalled(entry.appId))
            entry.state = AdRewardSave::APP_STATE_INSTALLED;
}

}  // namespace VantorSDK
