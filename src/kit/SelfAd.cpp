/*
 * Builds the lists of promotion icons and applications from a downloaded configuration, and picks
 * from them what can be shown. Init downloads the text, FetchConfig turns it into list entries,
 * and FetchIcon and FetchPicture resolve each entry's picture from the cache or by download. The
 * download callbacks find their entry by its position in the list, so entries must keep their
 * positions while downloads are pending. isLoaded is what the draws go by: an entry without a
 * usable picture gets weight 0. IsShowAd additionally needs inited, which is set once the lists
 * are complete.
 */
#include "kit/SelfAd.h"

#include <fstream>

#include "engine/WeakRef.h"
#include "kit/AdRewardBoard.h"
#include "kit/AssetDownloader.h"
#include "kit/Config.h"
#include "kit/PubSub.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {

namespace {

constexpr int kConfigRetries = 3;
constexpr int kPictureRetries = 1;

// A PNG or JPEG by its first bytes: anything else would only draw an empty area.
bool LooksLikePicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    // gcount limits the text to the bytes really read, so a shorter file is compared as it is, and
    // one that cannot be opened gives an empty string that matches neither signature.
    const std::string bytes(head, size_t(in.gcount()));
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 || bytes.rfind("\xff\xd8\xff", 0) == 0;
}

// The cached file of the address when it holds a picture, else empty.
std::string CachedPicture(const std::string& url) {
    // A cached file that is not a picture counts as no file, which makes the caller download it
    // again.
    const std::string path = AssetDownloader::Instance()->GetCachedAssetFilePath(url);
    return !path.empty() && LooksLikePicture(path) ? path : std::string();
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string SelfAd::conf_url() {
    return VantorGame::Utils::GetKitServer() + "/remote_config/conf/normal.conf";
}

std::string SelfAd::icon_url() {
    return VantorGame::Utils::GetKitServer() + "/remote_config/icon/";
}

std::string SelfAd::pic_url() {
    return VantorGame::Utils::GetKitServer() + "/remote_config/pic/";
}

void SelfAd::Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl) {
    // The addresses are stored before the download starts, because FetchConfig later puts file
    // names directly behind mIconUrl and mPicUrl. A base passed in must therefore end with its
    // slash: "B/" and "a.png" give "B/a.png".
    mConfUrl = confUrl.empty() ? conf_url() : confUrl;
    mIconUrl = iconUrl.empty() ? icon_url() : iconUrl;
    mPicUrl = picUrl.empty() ? pic_url() : picUrl;
    VantorUtils::Log("SelfAd Init, this.mConfUrl: " + mConfUrl);
    VantorUtils::Log("SelfAd Init, this.mIconUrl: " + mIconUrl);
    VantorUtils::Log("SelfAd Init, this.mPicUrl: " + mPicUrl);
    // The download can outlive this object. The callback holds a weak reference and does nothing
    // when the object is gone.
    engine::WeakRef<SelfAd> self(this);
    AssetDownloader::Instance()->DownloadContent(
        mConfUrl, 0, kConfigRetries, [self](const std::string& content) {
            SelfAd* live = self.get();
            if (!live) return;
            VantorUtils::Log("AdSdk selfad DownloadContent content: " + content);
            live->StartCoroutine(live->FetchConfig(content));
        });
}

engine::Routine SelfAd::FetchConfig(std::string content) {
    // Empty content and text that is not a JSON object end the same way, with the lists and inited
    // left as they were.
    const std::optional<JsonSelfAd> json = content.empty() ? std::nullopt : JsonSelfAd::Read(content);
    if (!json) {
        VantorUtils::Log("SelfAd the configuration is empty or not JSON; self-promotion stays off");
        co_return;
    }
    // Icon downloads of an earlier reading may still be pending when the list is emptied. Their
    // callbacks compare the number they captured with this one: a callback from reading 1 that
    // arrives during reading 2 stops, instead of marking the new icon at the same index as loaded.
    ++generation_;
    selfAdIconList.clear();
    for (const std::string& entry : json->icon) {
        std::optional<SelfAdIconData> icon = ReadIconEntry(entry);
        if (icon) {
            // The full address has to be in the entry before FetchIcon runs, as that reads it from
            // the list by index.
            icon->iconUrl = mIconUrl + icon->icon;
            selfAdIconList.push_back(std::move(*icon));
            FetchIcon(selfAdIconList.size() - 1);
        }
        // Control is given up after each entry, so other code can see partly filled lists between
        // two steps.
        co_await engine::Wait::FixedUpdate();
    }
    // AD_ORIENTATION 1 takes the names in lanscape_pic, any other value those in portrait_pic.
    // Both go into assetsPortrait, the list that IsLoaded and GetAdAsset look at.
    const bool landscape = Config::AD_ORIENTATION == 1;
    for (const JsonSelfAdJsonApp& app : json->app) {
        SelfAdUnitData unit;
        unit.url = app.url;
        unit.priority = app.priority;
        unit.id = app.id;
        unit.title = app.title;
        unit.desc = app.desc;
        unit.reward = app.reward;
        for (const std::string& entry : landscape ? app.lanscape_pic : app.portrait_pic)
            if (std::optional<SelfAdUnitAsset> asset = ReadPictureEntry(entry)) {
                asset->assetUrl = mPicUrl + asset->assetName;
                unit.assetsPortrait.push_back(std::move(*asset));
            }
        // The unit is stored before its pictures are requested, because FetchPicture and its
        // callback address it by position.
        selfAdUnitList.push_back(std::move(unit));
        const size_t index = selfAdUnitList.size() - 1;
        for (size_t asset = 0; asset < selfAdUnitList[index].assetsPortrait.size(); ++asset)
            FetchPicture(index, asset);
        co_await engine::Wait::FixedUpdate();
    }
    // Only the string "true" switches promotion on. A JSON boolean true is read as an empty string
    // by JsonSelfAd::Read and so leaves it off.
    inited = json->show == "true";
    if (!inited)
        VantorUtils::Log("SelfAd \"show\" is \"" + json->show + "\", not \"true\": nothing is shown");
    // Called whatever "show" says, and possibly while pictures are still downloading.
    AdRewardBoard::Instance()->InitAds();
}

void SelfAd::FetchIcon(size_t index) {
    SelfAdIconData& icon = selfAdIconList[index];
    if (const std::string cached = CachedPicture(icon.iconUrl); !cached.empty()) {
        // From here on iconUrl is a local path instead of an address. A cache hit is not
        // broadcast; AD_ICON_DOWNLOAD_COMPLETED is sent for downloaded icons alone.
        icon.iconUrl = cached;
        icon.isLoaded = true;
        return;
    }
    engine::WeakRef<SelfAd> self(this);
    const int generation = generation_;
    // Copied for the log lines of the callback: the reference to the entry may no longer be valid
    // by then, since the list can grow and reallocate.
    const std::string address = icon.iconUrl;
    AssetDownloader::Instance()->DownloadFile(
        address, 0, kPictureRetries, [self, generation, index, address](const std::string& path) {
            SelfAd* live = self.get();
            if (!live || live->generation_ != generation || index >= live->selfAdIconList.size()) return;
            // A file that fails this test leaves isLoaded false, so the icon keeps its place in
            // the list but has weight 0 in GetRandomIcon.
            if (!LooksLikePicture(path)) {
                VantorUtils::Log("SelfAd icon is not a picture, left out: " + address);
                return;
            }
            SelfAdIconData& loaded = live->selfAdIconList[index];
            loaded.iconUrl = path;
            loaded.isLoaded = true;
            VantorUtils::Log("FetchPicture _picture = " + address + ", localSavePath = " + path);
            // Sent after the path and the flag are set, so listeners receive an icon that is ready
            // to draw.
            PubSub::Broadcast(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, loaded);
        });
}

// Follows the same path as FetchIcon for one picture of one unit, but without a broadcast: the
// arrival shows only in isLoaded, which IsShowAd and the draws read when they are called.
void SelfAd::FetchPicture(size_t unit, size_t asset) {
    SelfAdUnitAsset& picture = selfAdUnitList[unit].assetsPortrait[asset];
    if (const std::string cached = CachedPicture(picture.assetUrl); !cached.empty()) {
        picture.assetUrl = cached;
        picture.isLoaded = true;
        return;
    }
    engine::WeakRef<SelfAd> self(this);
    const std::string address = picture.assetUrl;
    AssetDownloader::Instance()->DownloadFile(
        address, 0, kPictureRetries, [self, unit, asset, address](const std::string& path) {
            SelfAd* live = self.get();
            // Both positions are checked again, because the callback can run long after the call
            // that chose them.
            if (!live || unit >= live->selfAdUnitList.size() ||
                asset >= live->selfAdUnitList[unit].assetsPortrait.size())
                return;
            if (!LooksLikePicture(path)) {
                VantorUtils::Log("SelfAd picture is not a picture, left out: " + address);
                return;
            }
            SelfAdUnitAsset& loaded = live->selfAdUnitList[unit].assetsPortrait[asset];
            loaded.assetUrl = path;
            loaded.isLoaded = true;
        });
}

// One loaded icon and one loaded unit are enough, and they need not belong to the same
// application.
bool SelfAd::IsShowAd() {
    bool iconReady = false;
    for (const SelfAdIconData& icon : selfAdIconList) iconReady = iconReady || icon.isLoaded;
    bool adReady = false;
    for (const SelfAdUnitData& unit : selfAdUnitList) adReady = adReady || unit.IsLoaded();
    VantorUtils::Log("selfAd IsShowAd iconReady = " + Flag(iconReady) + ", adReady = " + Flag(adReady));
    return inited && iconReady && adReady;
}

std::optional<SelfAdIconData> SelfAd::GetRandomIcon(const std::string& appId, bool needAdUnit) {
    // Holds one weight per icon, with 0 for those ruled out, so the drawn index is also the index
    // in selfAdIconList. Priorities 5, 3 and 2 with the second icon not loaded give 5, 0, 2; a
    // draw of 5 out of 7 passes the first and picks index 2.
    std::vector<int> weights;
    for (const SelfAdIconData& icon : selfAdIconList) {
        bool candidate = icon.isLoaded && (appId.empty() || icon.id == appId);
        // An icon without an id stands for no application, so no unit is demanded of it;
        // GetAvaiableAd draws one for it later.
        if (candidate && !icon.id.empty() && needAdUnit) {
            const std::optional<size_t> unit = GetAdUnitByBundleId(icon.id, selfAdUnitList);
            candidate = unit.has_value();
        }
        weights.push_back(candidate ? icon.priority : 0);
    }
    const int chosen = WeightedDraw(weights);
    if (chosen < 0) return std::nullopt;
    // Copied before the broadcast, so a listener that changes the list does not affect what is
    // returned.
    const SelfAdIconData icon = selfAdIconList[size_t(chosen)];
    PubSub::Broadcast(SELFAD_ICON_SHOW, icon);
    return icon;
}

std::optional<size_t> SelfAd::GetRandomAdUnit(const std::vector<SelfAdUnitData>& units) {
    std::vector<int> weights;
    // Kept for the log only; WeightedDraw adds up the weights itself. A loaded unit of priority 0
    // is not drawn.
    int total = 0;
    for (const SelfAdUnitData& unit : units) {
        const bool loaded = unit.IsLoaded();
        weights.push_back(loaded ? unit.priority : 0);
        total += weights.back();
        VantorUtils::Log("SelfAd GetRandomAdUnit SelfAdUnitData.IsLoaded() = " + Flag(loaded) +
                         ", total = " + std::to_string(total));
    }
    const int chosen = WeightedDraw(weights);
    if (chosen < 0) return std::nullopt;
    return size_t(chosen);
}

std::optional<size_t> SelfAd::GetAdUnitByBundleId(const std::string& bundleId,
                                                  const std::vector<SelfAdUnitData>& units) {
    // The first loaded unit in list order wins and priority plays no part; a later unit with the
    // same id is reached only when the earlier ones are not loaded.
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].IsLoaded() && units[i].id == bundleId) return i;
    return std::nullopt;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const SelfAdIconData& iconData, bool /*portrait*/) {
    const std::optional<size_t> unit = iconData.id.empty() ? GetRandomAdUnit(selfAdUnitList)
                                                           : GetAdUnitByBundleId(iconData.id, selfAdUnitList);
    if (!unit) return std::nullopt;
    // The icon's file name becomes the source named in the referrer, where the other overload
    // passes the kind of ad. The result can still be empty: a unit counts as loaded even if its
    // loaded pictures all have weight 0, and then none can be drawn.
    return selfAdUnitList[*unit].GetAdAsset(iconData.icon);
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const std::string& adType, bool /*portrait*/) {
    const std::optional<size_t> unit = GetRandomAdUnit(selfAdUnitList);
    if (!unit) return std::nullopt;
    return selfAdUnitList[*unit].GetAdAsset(adType);
}

}  // namespace VantorSDK
