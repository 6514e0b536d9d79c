#pragma once
#include <memory>
#include <string>

#include "kit/AdBase.h"
#include "kit/network/AdNetwork.h"

namespace VantorSDK {

// The adapter for the advertising network (network::AdNetwork::Current()), in its three
// configured variants; the name selects the configuration keys and the analytics labels. Each
// format makes at most maxRetryTimes back-to-back load attempts; after that a new attempt starts
// only when asked (a readiness query, LoadBannerAgain). A rewarded video pays out
// (rewardvideo_finished) once its reward and its close have both arrived, in either order, and
// at most once however often either arrives.
class AdAdmob : public AdBase {
  public:
    static constexpr const char* kTestBannerUnit = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestVideoUnit = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* AD_VALUE_GET = "ad_value_get";

    std::unique_ptr<network::BannerView> bannerView;
    std::shared_ptr<network::InterstitialAd> interstitial;
    std::shared_ptr<network::RewardedAd> rewardedAd;
    bool getReward = false;
    std::string testDeviceId;
    bool hasRewardClosed = false;

    ~AdAdmob() override;

    std::string ToString() const override { return "admob"; }
    network::AdRequest CreateAdRequest() const;
    void RequestBanner() override;
    void LoadBannerAgain() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    float BannerHeightInPixels() const override { return bannerView ? bannerView->GetHeightInPixels() : 0; }
    bool IsInterstitalLoaded() override;
    bool IsVideoLoaded() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    void AddTestDevice(const std::string& deviceId) override { testDeviceId = deviceId; }

  private:
    void OnBannerLoaded();
    void OnBannerFailed(const std::string& message);
    void OnInterstitialLoaded(std::shared_ptr<network::InterstitialAd> ad, const std::string& error);
    void OnInterstitialClosed();
    void OnVideoLoaded(std::shared_ptr<network::RewardedAd> ad, const std::string& error);
    void OnVideoOpened();
    void OnVideoRewarded(double amount);
    void OnVideoClosed();
    void PayOut();
    // Calls into this adapter that arrive after it is gone are dropped.
    template <class F>
    auto Guarded(F function) {
        return [life = std::weak_ptr<int>(life_), function](auto&&... args) {
            if (life.lock()) function(args...);
        };
    }

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool videoPaid_ = false;  // the shown rewarded video has paid out
};

class AdAdmob2 : public AdAdmob {
  public:
    std::string ToString() const override { return "admob2"; }
};

class AdAdmobBid : public AdAdmob {
  public:
    std::string ToString() const override { return "admobbid"; }
};

}  // namespace VantorSDK
