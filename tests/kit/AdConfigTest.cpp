/*
 * Checks how remote option texts become the advertising configuration and what the readers on
 * AdSdk answer from it. A test hands a map of keys and texts to Configure, which puts a
 * stand-alone source behind a new AdConfig and runs the same parsing step as a successful fetch.
 * The expectations then look at the fields of the configuration or go through AdSdk's readers. The
 * configuration lives in the shared AdSdk instance, so what one call sets up stays in force until
 * the next call replaces it.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "kit/AdConfig.h"
#include "kit/AdSdk.h"
#include "kit/PubSub.h"
#include "services/Utils.h"

namespace kit_test {
namespace {

using VantorSDK::AdConfig;
using VantorSDK::AdSdk;
using VantorSDK::Params;

// A remote source holding the values a case gives.
class GivenSource : public VantorSDK::RemoteConfigProvider {
  public:
    explicit GivenSource(std::map<std::string, std::string> values) : values_(std::move(values)) {
        ready = true;
    }
    // An absent key and a key with an empty text give the same answer, so the code under test
    // cannot tell them apart here.
    std::string GetValue(const std::string& key) override {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }

  private:
    std::map<std::string, std::string> values_;
};

class AdConfigTest : public KitTest {
  protected:
    // AdSdk's configuration over the given values, parsed as a successful fetch does.
    AdConfig& Configure(std::map<std::string, std::string> values) {
        AdSdk& sdk = *AdSdk::Instance();
        // A new object for each call keeps switches and pacing of an earlier case from showing
        // through. The returned reference is good only until the next call. The source has to be
        // in place before OnAdConfigReady, which reads the values from it.
        sdk.adConfig = std::make_unique<AdConfig>();
        sdk.adConfig->remoteConfig = std::make_unique<GivenSource>(std::move(values));
        sdk.adConfig->OnAdConfigReady();
        return *sdk.adConfig;
    }
    AdSdk& sdk() { return *AdSdk::Instance(); }
};

TEST_F(AdConfigTest, AnOptionTextKeepsThePairsWithExactlyOneEqualsSignAsTheyStand) {
    struct Case {
        const char* text;
        Params pairs;
    };
    // In the first text, b has no equals sign, c has two and one piece is empty, so these are
    // dropped, while d is kept with an empty value. Spaces, letter case and an empty key are left
    // as written.
    const std::vector<Case> cases = {
        {"a=1;b;c=2=3;;d=", {{"a", "1"}, {"d", ""}}},
        {"", {}},
        {" k = v ;K=w;k=x", {{" k ", " v "}, {"K", "w"}, {"k", "x"}}},
        {"=v;;;", {{"", "v"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdConfig::ParserParams(c.text), c.pairs);
    }
    EXPECT_EQ(LogCount("ParserParams key a, val = 1"), 1);
}

TEST_F(AdConfigTest, TheSwitchesAndPacingComeFromTheProviderListAndTheAdOptions) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> values;
        std::vector<std::string> providers;
        bool isInit;
        bool banner, interstitial, video;
        int showInterval, showVideoTimes, menuVideoInterval, delay, resumeVideo;
    };
    // An option that is absent leaves its number at 0, while one that is present but unparsable
    // takes a fallback: 3 for times, 100 for video_cap and 10 for video_menu. So
    // "times=x;video_cap=5" gives 3 and 5, with 0 for the rest. isInit follows the presence of a
    // provider list, not of a source marked 1, which is why "own=0" still sets it.
    const std::vector<Case> cases = {
        {"nothing configured", {}, {}, false, false, false, false, 0, 0, 0, 0, 0},
        {"sources marked 1 start, in order",
         {{"ad_provider", "admob=1;own=0;admob2=1"}},
         {"admob", "admob2"},
         true,
         false,
         false,
         false,
         0,
         0,
         0,
         0,
         0},
        {"a list without a source marked 1",
         {{"ad_provider", "own=0"}},
         {},
         true,
         false,
         false,
         false,
         0,
         0,
         0,
         0,
         0},
        {"unparsable pacing falls back",
         {{"ad_provider", "admob=1"}, {"full_opts_extra", "times=x;video_cap=5"}},
         {"admob"},
         true,
         false,
         false,
         false,
         3,
         5,
         0,
         0,
         0},
        {"every pacing option",
         {{"ad_provider", "admob=1"},
          {"full_opts_extra", "times=2;video_cap=x;video_menu=y;delay=4;rewardedvideo=1"}},
         {"admob"},
         true,
         false,
         false,
         false,
         2,
         100,
         10,
         4,
         1},
        {"a later switch overrides an earlier one",
         {{"ad_provider", "admob=1"}, {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;banner_on=0"}},
         {"admob"},
         true,
         false,
         true,
         true,
         0,
         0,
         0,
         0,
         0},
        {"the switches are parsed without a provider list",
         {{"ad_opts", "full_on=1"}},
         {},
         false,
         false,
         true,
         false,
         0,
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdConfig* posted = nullptr;
        // The listener writes to a local of this loop pass, so it is removed again before the pass
        // ends. It has to be registered before Configure, because the event is posted during that
        // call.
        auto record = [&posted](AdConfig* config) { posted = config; };
        VantorSDK::PubSub::AddListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, {this, record});
        const AdConfig& config = Configure(c.values);
        VantorSDK::PubSub::RemoveListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, {this, record});
        EXPECT_EQ(posted, &config) << "posted whether or not the configuration holds sources";
        EXPECT_EQ(config.providers, c.providers);
        EXPECT_EQ(config.isInit, c.isInit);
        EXPECT_EQ(config.showBanner, c.banner);
        EXPECT_EQ(config.showInterstitial, c.interstitial);
        EXPECT_EQ(config.showRewardedVideo, c.video);
        EXPECT_EQ(config.showInterval, c.showInterval);
        EXPECT_EQ(config.showVideoTimes, c.showVideoTimes);
        EXPECT_EQ(config.menuVideoInterval, c.menuVideoInterval);
        EXPECT_EQ(config.delay, c.delay);
        EXPECT_EQ(config.resumeVideo, c.resumeVideo);
        EXPECT_FALSE(config.cmpReady);
        EXPECT_FALSE(AdConfig::bidding().hasAdmobBidding);
    }
}

TEST_F(AdConfigTest, TheBiddingOptionSwitchesTheProviderListAndTheWeightsToTheirBiddingKeys) {
    // The plain and the bidding keys hold different names and weights, so each expectation shows
    // which of the two was read.
    const std::map<std::string, std::string> values = {
        {"bidding_opts", "admob=1"},
        {"ad_provider", "admob=1"},
        {"ad_provider_abid", "admobbid=1;own=1"},
        {"banner_opts", "admob_b=1"},
        {"banner_opts_abid", "admobbid_b=9"},
        {"full_opts", "admob_f=1"},
        {"full_opts_abid", "admobbid_f=8"},
        {"video_opts", "admob_v=1"},
        {"video_opts_abid", "admobbid_v=7"},
    };
    AdConfig& config = Configure(values);
    EXPECT_TRUE(AdConfig::bidding().hasAdmobBidding);
    EXPECT_EQ(config.providers, (std::vector<std::string>{"admobbid", "own"}));
    EXPECT_EQ(config.GetBannerOpts(), (Params{{"admobbid_b", "9"}}));
    EXPECT_EQ(config.GetInterstitialOpts(), (Params{{"admobbid_f", "8"}}));
    EXPECT_EQ(config.GetVideoOpts(), (Params{{"admobbid_v", "7"}}));

    // The bidding option alone only announces bidding; the readiness flags are set by this later
    // call.
    config.OnAdmobReady(true);
    EXPECT_TRUE(config.cmpReady);
    EXPECT_TRUE(AdConfig::bidding().admobBiddingReady);
}

TEST_F(AdConfigTest, EveryReaderAnswersItsDefaultBeforeTheConfigurationAndWhenItsKeyIsAbsent) {
    const std::vector<int> defaultHours{24, 72, 120, 360, 480, 600};
    // The unconfigured pass must come first, since Configure leaves its configuration in the
    // shared instance.
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "a configuration without the keys" : "no configuration");
        // The provider list is the only key given, so just the last two readers below answer
        // differently from the first pass.
        if (configured) Configure({{"ad_provider", "admob=1"}});
        EXPECT_EQ(sdk().GetRatePopTimes(), 0);
        EXPECT_EQ(sdk().GetCmpConfig(), 0);
        EXPECT_FALSE(sdk().IsForceRedirect());
        EXPECT_EQ(sdk().GetRedirectType(), 0);
        EXPECT_EQ(sdk().GetRedirectUrl(), "");
        EXPECT_FALSE(sdk().IsSkipAd());
        EXPECT_EQ(sdk().GetAdLoadingDuration(), 1.0f);
        EXPECT_TRUE(sdk().IsFilterIp());
        EXPECT_EQ(sdk().GetCheckUrl(), "");
        EXPECT_EQ(sdk().GetNotificationContent(), defaultHours);
        EXPECT_EQ(sdk().GetFbShareUrl(),
                  "https://play.google.com/store/apps/details?id=com.vantorgame.solitaire");
        EXPECT_EQ(sdk().GetOnlineParam("app_opts"), "");
        EXPECT_TRUE(sdk().GetRemoteConfig("app_opts").empty());
        EXPECT_EQ(sdk().IsShowProvider("admob"), configured);
        EXPECT_EQ(sdk().IsAdConfInited(), configured);
    }
    const AdConfig fresh;
    EXPECT_TRUE(fresh.providers.empty());
    EXPECT_FALSE(fresh.showBanner || fresh.showInterstitial || fresh.showRewardedVideo || fresh.isInit ||
                 fresh.cmpReady);
    EXPECT_EQ(
        fresh.showInterval + fresh.showVideoTimes + fresh.menuVideoInterval + fresh.resumeVideo + fresh.delay,
        0);
    EXPECT_EQ(fresh.GetValue("ad_provider"), "") << "no remote source yet";
}

TEST_F(AdConfigTest, TheApplicationOptionsAreReadAsEachReaderTakesThem) {
    // Repeated keys are resolved by each reader in its own way: rate_pop takes the first value, 3,
    // while the shared address takes the last, "second". The empty show_cmp gives way to 40, and
    // the unparsable ad_loading falls back to 1. In the timespan list the x is skipped and 1 and 3
    // remain.
    Configure({{"ad_provider", "admob=1;own=1"},
               {"app_opts",
                "rate_pop=3;rate_pop=5;show_cmp=;show_cmp=40;ad_loading=x;force_redirect=2;"
                "redirect_url=https%3A%2F%2Fexample.com;skip_ad=2.3.1;contact_email=a@b.c"},
               {"ip_filter", "check=http://127.0.0.1/check"},
               {"notification", "exe=1;timespan=1,x,3"},
               {"fb_share", "url=first;url=second"}});
    EXPECT_EQ(sdk().GetRatePopTimes(), 3);
    EXPECT_EQ(sdk().GetCmpConfig(), 40);
    EXPECT_EQ(sdk().GetAdLoadingDuration(), 1.0f);
    EXPECT_TRUE(sdk().IsForceRedirect());
    // One option feeds two readers: the value 2 is the type, and it also counts as switched on.
    EXPECT_EQ(sdk().GetRedirectType(), 2);
    EXPECT_EQ(sdk().GetRedirectUrl(), "https%3A%2F%2Fexample.com");
    EXPECT_TRUE(sdk().IsFilterIp()) << "no exe option filters";
    EXPECT_EQ(sdk().GetCheckUrl(), "http://127.0.0.1/check");
    EXPECT_EQ(sdk().GetNotificationContent(), (std::vector<int>{1, 3}));
    EXPECT_EQ(sdk().GetFbShareUrl(), "second");
    EXPECT_EQ(sdk().GetOnlineParam("fb_share"), "url=first;url=second");
    EXPECT_EQ(sdk().GetRemoteConfig("fb_share"), (Params{{"url", "first"}, {"url", "second"}}));
    EXPECT_TRUE(sdk().IsShowProvider("own"));
    EXPECT_FALSE(sdk().IsShowProvider("admob2"));

    // The whole version has to match: 2.3.10 begins with the configured 2.3.1 and is still not
    // skipped.
    for (const auto& [version, skip] :
         std::vector<std::pair<std::string, bool>>{{"2.3.1", true}, {"2.3.10", false}}) {
        SCOPED_TRACE(version);
        VantorGame::Utils::SetApplicationVersion(version);
        EXPECT_EQ(sdk().IsSkipAd(), skip);
    }
    // The version is set outside the configuration, so replacing the configuration would not undo
    // it.
    VantorGame::Utils::SetApplicationVersion({});

    struct Case {
        const char* notification;
        std::vector<int> hours;
    };
    // The options are read from left to right, and a timespan counts only once exe=1 has been
    // seen. In the first text it comes too early and the default hours stay; in the last, 5 is
    // taken and the 6 after exe=0 is not.
    for (const Case& c : std::vector<Case>{{"timespan=1,2;exe=1", {24, 72, 120, 360, 480, 600}},
                                           {"exe=1;timespan=1,2", {1, 2}},
                                           {"exe=1;timespan=5;exe=0;timespan=6", {5}}}) {
        SCOPED_TRACE(c.notification);
        Configure({{"notification", c.notification}, {"ip_filter", "exe=0"}});
        EXPECT_EQ(sdk().GetNotificationContent(), c.hours);
        EXPECT_FALSE(sdk().IsFilterIp());
    }
}

}  // namespace
}  // namespace kit_test
