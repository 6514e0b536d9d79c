#pragma once
// Self-promotion: the configuration file on the kit's server lists promotion icons and promoted
// applications; every picture is downloaded into the kit's file cache, and the draws of the icon,
// the interstitial, the quit dialog and the install-for-reward list are made from what has
// arrived. Nothing is shown from here; the wrapper, the dialogs and the bar's icon show it.
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kit/SelfAdData.h"
#include "kit/Singleton.h"

namespace VantorSDK {

class SelfAd : public Singleton<SelfAd> {
  public:
    static constexpr const char* SELFAD_ICON_SHOW = "selfAdIconShow";
    // The default addresses on the kit's server.
    static std::string conf_url();
    static std::string icon_url();
    static std::string pic_url();

    bool inited = false;
    std::string mConfUrl;
    std::string mIconUrl;
    std::string mPicUrl;
    std::vector<SelfAdIconData> selfAdIconList;
    std::vector<SelfAdUnitData> selfAdUnitList;

    // Empty arguments take the defaults; the configuration is fetched (3 retries) and read.
    void Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl);
    bool IsShowAd();
    // A loaded icon of the application (any icon for an empty appId; one with a package also
    // needs a loaded unit of it when needAdUnit); posts SELFAD_ICON_SHOW with it.
    std::optional<SelfAdIconData> GetRandomIcon(const std::string& appId, bool needAdUnit);
    static std::optional<size_t> GetRandomAdUnit(const std::vector<SelfAdUnitData>& units);
    static std::optional<size_t> GetAdUnitByBundleId(const std::string& bundleId,
                                                     const std::vector<SelfAdUnitData>& units);
    // The unit the icon stands for (a draw when it stands for none); portrait is not used.
    std::optional<SelfAdUnit> GetAvaiableAd(const SelfAdIconData& iconData, bool portrait);
    // A drawn unit's picture for the kind ("interstitial", "quit").
    std::optional<SelfAdUnit> GetAvaiableAd(const std::string& adType, bool portrait);
    std::vector<SelfAdUnitData> GetAvailableInstallAds() const { return selfAdUnitList; }

  private:
    engine::Routine FetchConfig(std::string content);
    void FetchIcon(size_t index);
    void FetchPicture(size_t unit, size_t asset);

    int generation_ = 0;  // which reading of the configuration an icon download belongs to
};

}  // namespace VantorSDK
