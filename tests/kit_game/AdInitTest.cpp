// The game's ad start-up: which network source each configured name makes, the forced bidding
// switch, the analytics of every ad event, and what it does on pause.
#include <algorithm>
#include <string>
#include <vector>

#include "KitGameFixture.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "kit/AdInit.h"
#include "kit/PubSub.h"
#include "services/NotificationSender.h"

namespace kit_game_testing {
namespace {

using VantorSDK::AdConfig;
using VantorSDK::AdEvent;
using VantorSDK::AdSdk;

// These tests drive the ad start-up through the SDK's own messages and read what came out.
// PostInit broadcasts the init message as AdSdk would, and the sources that result are read from
// ads().adList. Ad events go out the same way from a fake source, and their effect is read from
// the log lines and the showBanner flag. The bidding options and the test switch are static state,
// so TearDown resets them for the tests that follow. The last test leaves the ads aside and checks
// the reminder that a pause schedules and a resume cancels.
class AdStart : public KitGameTest {
  protected:
    void SetUp() override { Settle(); }
    void TearDown() override {
        AdConfig::bidding() = {};
        AdInit::testAdmobBiding = false;
    }
    // Names come back in list order, so comparing with a vector checks the number and order of the
    // sources as well as their names.
    std::vector<std::string> SourceNames() {
        std::vector<std::string> names;
        for (const auto& ad : ads().adList) names.push_back(ad->ToString());
        return names;
    }
    // Posts "MESSAGE_ADSDK_INIT" for the name as AdSdk does when the sources start.
    void PostInit(const std::string& name, AdConfig& config, bool consent = true) {
        VantorSDK::AdInitObject obj;
        obj.adName = name;
        obj.canvasGo = ads().canvasGo;
        // The source made from this message keeps the raw address, so the configuration must
        // outlive it. The tests clear adList before they end for that reason.
        obj.adConfig = &config;
        obj.gdprConsent = consent;
        obj.OnAdEvent = [](VantorSDK::AdBase* ad, AdEvent e) { AdSdk::Instance()->OnAdEvent(ad, e); };
        VantorSDK::PubSub::Broadcast(AdSdk::MESSAGE_ADSDK_INIT, obj);
    }
    // Counts over the whole log kept so far, not just the lines since the last event. A caller
    // needs either a count taken beforehand or a text that can occur once.
    int LinesWith(const std::string& text) {
        return int(std::count_if(h.log().begin(), h.log().end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

// The plain names need bidding off and "admobbid" needs it on, so a name listed on the wrong side
// of the switch makes nothing. Names without a source here, such as "own", "unity" and the empty
// one, are ignored without an error.
TEST_F(AdStart, EachNetworkNameMakesItsSourceOnlyUnderItsBiddingCondition) {
    struct Case {
        const char* name;
        bool bidding;
        const char* made;  // nullptr: nothing
    };
    const Case cases[] = {
        {"admob", false, "admob"}, {"admob2", false, "admob2"}, {"admobbid", false, nullptr},
        {"admob", true, nullptr},  {"admob2", true, nullptr},   {"admobbid", true, "admobbid"},
        {"own", false, nullptr},   {"unity", false, nullptr},   {"", true, nullptr},
    };
    AdConfig config;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.bidding ? " with bidding" : ""));
        // Drops the source of the case before. Otherwise the cases that expect nothing would find
        // it still in the list.
        ads().adList.clear();
        AdConfig::bidding().hasAdmobBidding = c.bidding;
        // Consent is posted as false, against the helper's default of true, so the check on
        // gdprAgreeState below sees a value that came from the message.
        PostInit(c.name, config, false);
        if (!c.made) {
            EXPECT_TRUE(ads().adList.empty());
            continue;
        }
        // An assertion that stops the test, because front() on an empty list just below would be
        // undefined behaviour.
        ASSERT_EQ(SourceNames(), std::vector<std::string>{c.made});
        const VantorSDK::AdBase& made = *ads().adList.front();
        EXPECT_EQ(made.adConf, &config);
        EXPECT_FALSE(made.gdprAgreeState) << "the consent flag is handed on";
        EXPECT_EQ(made.goParent.get(), ads().canvasGo.get());
    }
    // The last source still points at the local config, so it goes before config leaves scope.
    ads().adList.clear();
}

TEST_F(AdStart, TheTestBiddingSwitchKeepsOnlyTheBiddingProvidersThatAreOn) {
    engine::PlayerPrefs::SetInt(AdInit::kTestAdmobBiddingKey, 1);
    engine::PlayerPrefs::Save();
    // The switch is picked up during start-up, so it is stored and saved first and the game is
    // then booted again.
    h.Reboot();
    Settle();
    ASSERT_TRUE(AdInit::testAdmobBiding);
    auto config = std::make_unique<AdConfig>();
    // The three entries pull against the switch. ad_provider names admob and admob2, and
    // bidding_opts turns bidding off, yet with the switch on bidding ends up on and the providers
    // come from ad_provider_abid. There admob=0 drops out and admobbid=1 stays, which leaves just
    // "admobbid".
    config->remoteConfig = std::make_unique<TableConfig>(
        std::map<std::string, std::string>{{"ad_provider", "admob=1;admob2=1"},
                                           {"ad_provider_abid", "admob=0;admobbid=1"},
                                           {"bidding_opts", "admob=0"}});
    // Taken before the move: the unique_ptr changes owner but the object stays where it is, so the
    // reference holds as long as ads() keeps this configuration.
    AdConfig& posted = *config;
    ads().adConfig = std::move(config);
    posted.OnAdConfigReady();
    EXPECT_TRUE(AdConfig::bidding().hasAdmobBidding);
    EXPECT_EQ(posted.providers, std::vector<std::string>{"admobbid"});
    EXPECT_TRUE(h.LogContains("AdmobBid provideradmobbid"));
    for (const char* name : {"admob", "admob2", "admobbid"}) PostInit(name, posted);
    EXPECT_EQ(SourceNames(), std::vector<std::string>{"admobbid"});
    ads().adList.clear();
}

TEST_F(AdStart, EveryReportedAdEventReachesTheUsageHookAndTheDesignEventsAndNoOtherDoes) {
    struct Case {
        AdEvent event;
        const char* usageKey;  // nullptr: the event is not reported
        const char* flow;
    };
    const Case cases[] = {
        {AdEvent::banner_loaded, "ad_banner_loaded", "ADBanner:Loaded:fake"},
        {AdEvent::banner_failed, "ad_banner_fail", "ADBanner:Fail:fake"},
        {AdEvent::banner_request, "ad_banner_request", "ADBanner:Request:fake"},
        {AdEvent::interstitial_loaded, "ad_interstitial_loaded", "ADInterstitial:Loaded:fake"},
        {AdEvent::interstitial_failed, "ad_interstitial_fail", "ADInterstitial:Fail:fake"},
        {AdEvent::interstitial_opened, "ad_interstitial_open", "ADInterstitial:Open:fake"},
        {AdEvent::interstitial_request, "ad_interstitial_request", "ADInterstitial:Request:fake"},
        {AdEvent::rewardvideo_loaded, "ad_rewardvideo_loaded", "ADRewardVideo:Loaded:fake"},
        {AdEvent::rewardvideo_failed, "ad_rewardvideo_fail", "ADRewardVideo:Fail:fake"},
        {AdEvent::rewardvideo_opened, "ad_rewardvideo_open", "ADRewardVideo:Open:fake"},
        {AdEvent::rewardvideo_finished, "ad_rewardvideo_finish", "ADRewardVideo:Finish:fake"},
        {AdEvent::rewardvideo_request, "ad_rewardvideo_request", "ADRewardVideo:Request:fake"},
        {AdEvent::interstitial_closed, nullptr, nullptr},
        {AdEvent::rewardvideo_closed, nullptr, nullptr},
        {AdEvent::ad_will_open, nullptr, nullptr},
        {AdEvent::ad_closed, nullptr, nullptr},
    };
    // This source is never added to adList. The analytics need no more than the pointer and the
    // name that travel with the event.
    testing_support::FakeAd source("fake");
    for (const Case& c : cases) {
        SCOPED_TRACE(VantorSDK::ToString(c.event));
        // Counts taken before the broadcast, so that an unreported event can be shown to add no
        // line to either kind of report.
        const int usage = LinesWith(":fake============="), flows = LinesWith("GA DesignEvent: flow:key=");
        VantorSDK::PubSub::Broadcast(AdSdk::MESSAGE_ADSDK_EVENT, static_cast<VantorSDK::AdBase*>(&source),
                                     c.event);
        // This line is expected for the unreported events too: the statistics log covers the whole
        // table, while the two reports below cover the events with a usage key.
        EXPECT_TRUE(h.LogContains("ad event stat name=fake;event=" + VantorSDK::ToString(c.event)));
        if (!c.usageKey) {
            EXPECT_EQ(LinesWith(":fake============="), usage);
            EXPECT_EQ(LinesWith("GA DesignEvent: flow:key="), flows);
            continue;
        }
        // Exactly one line in the whole log is enough here, since each key stands once in the
        // table and carries the name of the fake source. A second line would mean the event was
        // reported twice.
        EXPECT_EQ(LinesWith(std::string("============umeng onevent: ") + c.usageKey + ":fake============="),
                  1);
        EXPECT_EQ(LinesWith(std::string("GA DesignEvent: flow:key=") + c.flow), 1);
    }
}

// The load event alone sets showBanner again after HideBanner; nothing asks for the banner in
// between. This holds in the portrait layout the game starts in.
TEST_F(AdStart, ABannerThatLoadsAfterTheGameHidBannersIsWantedAgain) {
    ads().HideBanner();
    ASSERT_FALSE(ads().showBanner);
    testing_support::FakeAd source("fake");
    VantorSDK::PubSub::Broadcast(AdSdk::MESSAGE_ADSDK_EVENT, static_cast<VantorSDK::AdBase*>(&source),
                                 AdEvent::banner_loaded);
    EXPECT_TRUE(ads().showBanner);
}

// ... in portrait: the landscape table has no room for a banner, so there it stays hidden.
TEST_F(AdStart, ABannerThatLoadsInLandscapeStaysHidden) {
    Settle();
    // Layout 1 is landscape and 0 is portrait. The steps after the change let the new layout take
    // hold before the banner reports that it has loaded.
    ui().ChangeUILayout(1);
    h.Step(5);
    testing_support::FakeAd source("fake");
    VantorSDK::PubSub::Broadcast(AdSdk::MESSAGE_ADSDK_EVENT, static_cast<VantorSDK::AdBase*>(&source),
                                 AdEvent::banner_loaded);
    h.Step(2);
    EXPECT_FALSE(ads().showBanner);
    ui().ChangeUILayout(0);
    // No new load event is sent here, so the return to portrait must by itself make the banner
    // wanted again.
    h.RunSeconds(1.5);
    EXPECT_TRUE(ads().showBanner) << "back in portrait the banner comes back";
}

TEST_F(AdStart, ThePauseRemindsOfAnUnfinishedGameOnlyWhenOneIsInProgress) {
    // Counts the scheduled notifications with this id, so a reminder scheduled twice would show up
    // as 2 and fail.
    auto reminders = [] {
        const auto& scheduled = NotificationSender::Instance()->notificationsManager->scheduled();
        return std::count_if(scheduled.begin(), scheduled.end(),
                             [](const auto& n) { return n.id == NotificationSender::UNFINISHED_GAME; });
    };
    struct Case {
        const char* name;
        bool inProgress;
    };
    for (const Case& c : {Case{"a game in progress", true}, Case{"the game won", false}}) {
        SCOPED_TRACE(c.name);
        // Starts each case without a reminder, so that the count after the pause comes from that
        // pause.
        NotificationSender::Instance()->Cancel(NotificationSender::UNFINISHED_GAME);
        game().isWin = !c.inProgress;
        h.Pause();
        h.Step();
        EXPECT_EQ(reminders(), c.inProgress ? 1 : 0);
        h.Resume();
        h.Step();
        EXPECT_EQ(reminders(), 0) << "coming back cancels it";
    }
    // The loop ends with the won case, which leaves isWin true; this puts the table back to a game
    // in progress.
    game().isWin = false;
}

}  // namespace
}  // namespace kit_game_testing
