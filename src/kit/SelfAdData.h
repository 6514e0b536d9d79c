#pragma once
// The self-promotion data: the configuration file as read, the promotion icons and promoted
// applications with their pictures, and what one show draws. Reading never throws: a member that
// is missing or of the wrong type takes its default, an entry that cannot be read is left out,
// each with a log line.
#include <optional>
#include <string>
#include <vector>

namespace VantorSDK {

// One promotion icon.
class SelfAdIconData {
  public:
    static constexpr const char* AD_ICON_DOWNLOAD_COMPLETED = "AD_ICON_DOWNLOAD_COMPLETED";

    std::string icon;     // file name
    std::string iconUrl;  // base address + file name; the cached file's path once downloaded
    int priority = 1;
    std::string id;  // package of the application it stands for, or empty
    bool isLoaded = false;

    std::string ToString() const;
};

// One picture of a promoted application.
struct SelfAdUnitAsset {
    std::string assetName;
    std::string assetUrl;  // base address + file name; the cached file's path once downloaded
    int priority = 1;
    bool isLoaded = false;
};

// What one show of a promoted application needs.
struct SelfAdUnit {
    std::string assetName;
    std::string url;      // the store address with the referrer
    std::string texture;  // the cached picture's path
};

// One promoted application.
class SelfAdUnitData {
  public:
    std::vector<SelfAdUnitAsset> assetsPortrait;  // the pictures in use (of either orientation)
    std::vector<SelfAdUnitAsset> assetsLandscape;
    std::string url;
    int priority = 0;
    std::string id;
    std::string title;
    std::string desc;
    int reward = 0;
    bool packageInstalled = false;

    bool IsLoaded() const;
    // A weighted draw among the loaded pictures; the address carries the referrer that names this
    // game, the picture and fromAd.
    std::optional<SelfAdUnit> GetAdAsset(const std::string& fromAd) const;
};

struct JsonSelfAdJsonApp {
    std::vector<std::string> portrait_pic;
    std::vector<std::string> lanscape_pic;
    std::string url;
    int priority = 0;
    std::string id;
    std::string title;
    std::string desc;
    int reward = 0;
};

struct JsonSelfAd {
    std::string show;
    std::vector<std::string> icon;
    std::vector<JsonSelfAdJsonApp> app;

    // None when the text is not a JSON object.
    static std::optional<JsonSelfAd> Read(const std::string& text);
};

// "file[,weight[,package]]": none when the name is empty or unsafe or the weight is not an
// integer; a negative weight reads as 0.
std::optional<SelfAdIconData> ReadIconEntry(const std::string& entry);
// "file[,weight]", under the same rules.
std::optional<SelfAdUnitAsset> ReadPictureEntry(const std::string& entry);
// RFC 3986 data escaping: every byte but the unreserved characters as %XX.
std::string EscapeDataString(const std::string& text);

// The rule of every self-promotion draw: walk the candidates in order adding each weight to a
// running total; draw r in [0, total); the first whose running total exceeds r wins. Weight 0 is
// never chosen; -1 when there is none.
int WeightedDraw(const std::vector<int>& weights);

}  // namespace VantorSDK
