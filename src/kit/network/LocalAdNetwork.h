#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PixelImage.h"
#include "engine/Routine.h"
#include "kit/Singleton.h"
#include "kit/network/AdNetwork.h"
#include "kit/network/LocalConsent.h"
#include "kit/network/LocalUnits.h"

namespace VantorSDK::network {

// This machine's ad network: units and pictures come from the kit server ("/ads/units.json",
// "/ads/creatives/<file>") through the kit's download cache, so a load succeeds, fails (unit
// unknown, server down, list not JSON, picture missing, cut short or no picture) or arrives late
// as the server answers. A picture is decoded before its ad counts as loaded and is held decoded,
// scaled to the screen's longer side, only while its ad is; its texture lives while it is shown.
// It pays a fixed USD_MICROS in "USD" per full-screen show. Nothing here runs on the desktop
// default: every load fails at once there.
class LocalAdNetwork : public Singleton<LocalAdNetwork>, public AdNetwork {
  public:
    static constexpr std::int64_t USD_MICROS = 1500;
    static constexpr double kRewardAmount = 1;

    // The picture of a loaded ad, with the address a click on it opens.
    struct Creative {
        engine::PixelImage picture;
        std::string click;
        std::string description;
    };
    using CreativeCallback = std::function<void(std::shared_ptr<const Creative>, const std::string& error)>;

    void SetRaiseEventsOnMainThread(bool) override {}
    void Initialize(std::function<void(const AdapterStatusMap&)> onInitialized) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded) override;
    ConsentPlatform& Consent() override { return consent_; }

    // Loads a creative of the unit, which must have the format; the callback runs once, on a
    // later frame or at once for a call that cannot succeed.
    void LoadCreative(const std::string& adUnitId, const std::string& format, CreativeCallback done);
    // Pictures decoded and held by ads now (for the memory bound).
    static int livePictures();

  private:
    engine::Routine FetchUnits();
    engine::Routine Load(std::string adUnitId, std::string format, CreativeCallback done);

    enum class ListState { Absent, Fetching, Ready };
    ListState listState_ = ListState::Absent;
    std::string listError_;
    std::map<std::string, LocalUnit> units_;
    std::map<std::string, int> rotation_;  // next creative per unit
    LocalConsent consent_;
};

}  // namespace VantorSDK::network
