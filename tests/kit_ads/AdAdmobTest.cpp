/*
 * Tests how AdAdmob requests, retries and reports ads, with FakeNetwork bound in place of a real
 * network. Requests made through ad end in the fake, which stores their callbacks; the test then
 * calls these to let a load fail or succeed, and raises the events of an ad by hand. What AdAdmob
 * makes of it comes back through eventCallback into reports, where Count looks it up. Nothing
 * completes by itself, so the test decides the order of all outcomes.
 */
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "kit/AdAdmob.h"
#include "kit/Config.h"
#include "kit/PubSub.h"

namespace kit_ads_test {
namespace {

using namespace VantorSDK;
using network::AdPosition;

// A network of the test's own: it records every load and leaves it pending until the test
// completes it.
class FakeNetwork : public network::AdNetwork {
  public:
    struct Banner : network::BannerView {
        FakeNetwork* owner;
        explicit Banner(FakeNetwork* o) : owner(o) {}
        // Reports no outcome; a test fails the load by calling OnBannerAdLoadFailed on the view.
        void LoadAd(const network::AdRequest& request) override {
            owner->requests.push_back(request);
            ++owner->bannerLoads;
        }
        void Show() override {}
        void Hide() override {}
        float GetHeightInPixels() const override { return 0; }
        void Destroy() override {}
    };
    struct Rewarded : network::RewardedAd {
        std::function<void(double)> onReward;
        bool shown = false;
        bool CanShowAd() const override { return !shown; }
        void Destroy() override {}
        std::string GetResponseInfo() const override { return "fake"; }
        // The reward callback is kept instead of called, so a test can pay before or after the
        // close, or several times. Only the opening is reported at once.
        void Show(std::function<void(double)> reward) override {
            shown = true;
            onReward = std::move(reward);
            OnAdFullScreenContentOpened();
        }
    };

    std::vector<network::AdRequest> requests;
    std::vector<AdPosition> positions;
    int bannerLoads = 0;
    // Kept in the order of the loads, so back() is the newest. A null ad with a message completes
    // a load as failed, an ad with an empty message as loaded.
    std::vector<network::InterstitialLoadCallback> interstitialLoads;
    std::vector<network::RewardedLoadCallback> rewardedLoads;

    void SetRaiseEventsOnMainThread(bool) override {}
    void Initialize(std::function<void(const network::AdapterStatusMap&)> done) override { done({}); }
    std::unique_ptr<network::BannerView> CreateBannerView(const std::string&, AdPosition position) override {
        positions.push_back(position);
        return std::make_unique<Banner>(this);
    }
    void LoadInterstitial(const std::string&, const network::AdRequest& request,
                          network::InterstitialLoadCallback done) override {
        requests.push_back(request);
        interstitialLoads.push_back(std::move(done));
    }
    void LoadRewarded(const std::string&, const network::AdRequest& request,
                      network::RewardedLoadCallback done) override {
        requests.push_back(request);
        rewardedLoads.push_back(std::move(done));
    }
    // No test here needs consent; a call would end the process rather than go unnoticed.
    network::ConsentPlatform& Consent() override { std::abort(); }
};

class AdAdmobTest : public AdsTest {
  protected:
    AdAdmobTest() {
        network::AdNetwork::Bind(&net);
        ad.idBanner = ad.idInterstitail = ad.idVideo = "unit";
        ad.eventCallback = [this](AdBase*, AdEvent e) { reports.push_back(e); };
    }
    // Runs before the members are destroyed, so the network is unbound while net still exists.
    ~AdAdmobTest() override { network::AdNetwork::Bind(nullptr); }

    int Count(AdEvent e) const { return int(std::count(reports.begin(), reports.end(), e)); }

    // Declared before ad and therefore destroyed after it, since the banners made for ad point
    // back to net.
    FakeNetwork net;
    AdAdmob ad;
    std::vector<AdEvent> reports;
};

TEST_F(AdAdmobTest, ThreeFailedInterstitialLoadsStopTheRetriesUntilTheNextQuery) {
    ad.RequestInterstitial();
    // The retry is made inside the failure callback: the loads number 1, 2 and 3 at the start of
    // each pass, and the third failure adds none.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(net.interstitialLoads.size(), size_t(attempt + 1));
        net.interstitialLoads.back()(nullptr, "no fill");
    }
    EXPECT_EQ(net.interstitialLoads.size(), 3u) << "no fourth attempt by itself";
    EXPECT_EQ(Count(AdEvent::interstitial_failed), 3);
    EXPECT_FALSE(ad.IsInterstitalLoaded());
    EXPECT_EQ(net.interstitialLoads.size(), 4u) << "a readiness query asks again";
}

TEST_F(AdAdmobTest, ThreeFailedBannerAndVideoLoadsStopTheRetries) {
    ad.RequestBanner();
    // The first two failures each start a retry; the third ends the series, so the fourth and
    // fifth change nothing.
    for (int i = 0; i < 5; ++i) ad.bannerView->OnBannerAdLoadFailed("no fill");
    EXPECT_EQ(net.bannerLoads, 3) << "the first load and two retries";
    EXPECT_FALSE(ad.bannerRequesting);
    // An explicit request is let through after the retries have stopped.
    ad.LoadBannerAgain();
    EXPECT_EQ(net.bannerLoads, 4);

    ad.RequestVideo();
    for (int attempt = 0; attempt < 3; ++attempt) net.rewardedLoads.back()(nullptr, "no fill");
    EXPECT_EQ(net.rewardedLoads.size(), 3u);
    EXPECT_EQ(Count(AdEvent::rewardvideo_failed), 3);
}

TEST_F(AdAdmobTest, EveryRequestAsksForNonPersonalisedAdsWithoutConsent) {
    for (bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        // Leaves only the three requests of this pass, one for each kind of ad, to be checked for
        // "npa".
        net.requests.clear();
        ad.gdprAgreeState = agree;
        ad.RequestBanner();
        ad.RequestInterstitial();
        ad.RequestVideo();
        ASSERT_EQ(net.requests.size(), 3u);
        for (const network::AdRequest& request : net.requests)
            EXPECT_EQ(request.extras.count("npa") ? request.extras.at("npa") : "", agree ? "" : "1");
    }
}

TEST_F(AdAdmobTest, TheBannerPositionPutsTheBannerAtTheTopOnlyForOne) {
    for (int position : {0, 1, 2}) {
        Config::BANNER_POSITION = position;
        // The position is read at each request, so the new value applies without a new AdAdmob.
        ad.RequestBanner();
        EXPECT_EQ(net.positions.back(), position == 1 ? AdPosition::Top : AdPosition::Bottom) << position;
    }
    // The setting is static and would otherwise reach later tests.
    Config::BANNER_POSITION = 0;
}

TEST_F(AdAdmobTest, ARewardedVideoPaysOnceWhenBothItsRewardAndItsCloseHaveCome) {
    struct Case {
        const char* order;  // r: reward, c: close
        int finished;
    };
    // The payment comes with the second of the two events: at the close in "rc", at the reward in
    // "cr". Repeated rewards add nothing, so "rrc", "rcr" and "crr" still pay once, and "c" alone
    // pays nothing.
    for (const Case& c :
         {Case{"rc", 1}, Case{"cr", 1}, Case{"c", 0}, Case{"rrc", 1}, Case{"rcr", 1}, Case{"crr", 1}}) {
        SCOPED_TRACE(c.order);
        reports.clear();
        ad.RequestVideo();
        // Shared, so the test can still raise events on the ad after handing it over.
        auto video = std::make_shared<FakeNetwork::Rewarded>();
        net.rewardedLoads.back()(video, "");
        ASSERT_TRUE(ad.IsVideoLoaded());
        ad.ShowRewardedVideo();
        for (const char* step = c.order; *step; ++step) {
            if (*step == 'r')
                video->onReward(1);
            else
                video->OnAdFullScreenContentClosed();
        }
        EXPECT_EQ(Count(AdEvent::rewardvideo_finished), c.finished);
        // The close is reported once in every order, with or without a reward.
        EXPECT_EQ(Count(AdEvent::rewardvideo_closed), 1);
        EXPECT_EQ(Count(AdEvent::ad_closed), 1);
        EXPECT_EQ(Count(AdEvent::rewardvideo_request), 1);
    }
}

TEST_F(AdAdmobTest, APaymentReportedTwicePostsItsValueOnce) {
    std::vector<std::string> values;
    PubSub::AddListener<std::string, float>(
        AdAdmob::AD_VALUE_GET,
        Callback<std::string, float>(this, [&values](const std::string& f, const float& v) {
            values.push_back(f + " " + std::to_string(int(v)));
        }));
    ad.RequestVideo();
    auto video = std::make_shared<FakeNetwork::Rewarded>();
    net.rewardedLoads.back()(video, "");
    video->OnAdPaid({1500, "USD"});
    // The same ad reports the same payment again, and the listener must not hear it a second time.
    video->OnAdPaid({1500, "USD"});
    EXPECT_EQ(values, std::vector<std::string>{"rewardedAd 1500"});
}

}  // namespace
}  // namespace kit_ads_test
