/*
 * Checks how AdSdk picks an ad source, refuses requests, pays rewards and keeps state over a
 * restart, with fake sources in place of real networks. A test readies the configuration, adds
 * fakes with chosen weights and availability, sends requests and then reads the counters of the
 * fakes and the fixture. What a fake reports goes through its callback into OnAdEvent and reaches
 * the bus listeners a frame later. Interstitials are delayed too, so those tests run some frames
 * before they read the counters, while videos, banners and cancels are read straight after the
 * call.
 */
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "FakeAd.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "kit/PubSub.h"
#include "kit/RateController.h"

namespace kit_ads_test {
namespace {

using namespace VantorSDK;
using testing_support::FakeAd;

class AdSdkTest : public AdsTest {
  protected:
    // Hands the source to the SDK and returns a reference that stays valid because moving the
    // unique_ptr does not move the object. It is good only while the SDK keeps the source, so a
    // test that restarts the engine has to add a new one. The banner weight is 0 by default, the
    // other two are 1.
    FakeAd& Add(const std::string& name, int interstitialWeight = 1, int videoWeight = 1,
                int bannerWeight = 0) {
        auto owned = std::make_unique<FakeAd>(name);
        FakeAd& ad = *owned;
        ad.priorityInterstitial = interstitialWeight;
        ad.priorityVideo = videoWeight;
        ad.priorityBanner = bannerWeight;
        // Every format counts as loaded from the start; a test clears a flag to take the source
        // out of the choice for that format.
        ad.interstitial = ad.video = ad.banner = true;
        ad.eventCallback = [this](AdBase* source, AdEvent e) { sdk().OnAdEvent(source, e); };
        sdk().SetAdList(std::move(owned));
        return ad;
    }
};

TEST_F(AdSdkTest, InterstitialsAreDrawnInProportionToTheWeightsOfTheLoadedSources) {
    ReadyConfig();
    FakeAd& first = Add("first", 3);
    FakeAd& second = Add("second", 1);
    FakeAd& unweighted = Add("unweighted", 0);
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) sdk().ShowInterstitial();
    RunSeconds(0.05);
    EXPECT_EQ(first.interstitialShows + second.interstitialShows, kDraws);
    // The weights 3 and 1 give the first source 3 / (3 + 1) = 0.75 of the draws. Over 4000 draws
    // the standard deviation is about 0.007, so the tolerance of 0.03 leaves more than four of
    // them before chance fails the test.
    EXPECT_NEAR(double(first.interstitialShows) / kDraws, 0.75, 0.03);
    EXPECT_EQ(unweighted.interstitialShows, 0) << "a weight of 0 is never drawn";

    first.interstitial = false;
    for (int i = 0; i < 100; ++i) sdk().ShowInterstitial();
    RunSeconds(0.05);
    // The first source's count stands still from here, so kDraws minus that count is what the
    // second had from the first round. With 3000 and 1000 before, the second now has 1100, and
    // 1100 - (4000 - 3000) = 100.
    EXPECT_EQ(second.interstitialShows - (kDraws - first.interstitialShows), 100) << "the loaded one always";
    EXPECT_EQ(cancels, 0);
}

TEST_F(AdSdkTest, PacedInterstitialsGoOnlyOnMultiplesOfTheInterval) {
    ReadyConfig().showInterval = 3;
    FakeAd& ad = Add("fake");
    struct Case {
        int times;
        int cancels;
        int shows;
    };
    // With an interval of 3, the counts 1 and 2 are refused and 3 and 6 show. A paced refusal
    // posts two cancels, unlike the single one of a plain refusal, and the case table pins that
    // number.
    for (const Case& c : {Case{1, 2, 0}, Case{2, 2, 0}, Case{3, 0, 1}, Case{6, 0, 1}}) {
        SCOPED_TRACE(c.times);
        cancels = ad.interstitialShows = 0;
        sdk().ShowSmartInterstitial(c.times);
        RunSeconds(0.05);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(ad.interstitialShows, c.shows);
    }
}

TEST_F(AdSdkTest, EveryRefusedRequestPostsACancel) {
    // No configuration yet: both formats refuse.
    Add("fake");
    sdk().ShowInterstitial();
    sdk().ShowRewardedVideo(nullptr);
    // One cancel from each format, posted during the call, so no frame has to run first.
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(sdk().canWatchVideo());
    ReadyConfig();
    sdk().adList.clear();
    sdk().ShowInterstitial();
    EXPECT_EQ(cancels, 4) << "no source: the empty list and the empty draw each cancel";
}

TEST_F(AdSdkTest, AVideoCapOfZeroAllowsOneVideoARun) {
    // The cap does not count the first video: with 0 the first request still shows and only the
    // second is refused, with one cancel.
    ReadyConfig().showVideoTimes = 0;
    FakeAd& ad = Add("fake");
    sdk().ShowRewardedVideo(nullptr);
    sdk().ShowRewardedVideo(nullptr);
    EXPECT_EQ(ad.videoShows, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(sdk().canWatchVideo());
}

TEST_F(AdSdkTest, TheInterstitialWaitsAtMostTheConfiguredDelay) {
    VantorSDK::AdConfig& config = ReadyConfig();
    FakeAd& ad = Add("fake");
    // The reference from ReadyConfig is the live configuration, so this change and the later one
    // to 5 take effect at the next request.
    config.delay = 0;
    sdk().ShowInterstitial();
    // Even without a delay the show does not happen inside the call; callers can't rely on the ad
    // being up when ShowInterstitial returns.
    EXPECT_EQ(ad.interstitialShows, 0);
    RunSeconds(2.0 / 60);
    EXPECT_EQ(ad.interstitialShows, 1) << "delay 0: the next frame";

    config.delay = 5;
    ad.interstitialShows = 0;
    constexpr int kRequests = 20;
    for (int i = 0; i < kRequests; ++i) sdk().ShowInterstitial();
    RunSeconds(1);
    // The waits are random. If they spread evenly over 0 to 5 s, all 20 would fall within the
    // first second with a chance of 0.2^20, so this check is not flaky in practice.
    EXPECT_LT(ad.interstitialShows, kRequests) << "some wait longer than a second";
    // 1 + 4.1 = 5.1 s in total, a little past the longest wait of 5 s so that the last frame is
    // surely included.
    RunSeconds(4.1);
    EXPECT_EQ(ad.interstitialShows, kRequests) << "none waits longer than 5 s";
}

TEST_F(AdSdkTest, APayoutRunsTheCallbackOnceOrPostsTheMessage) {
    ReadyConfig();
    FakeAd& ad = Add("fake");
    int paid = 0;
    sdk().ShowRewardedVideo([&paid] { ++paid; });
    ad.Report(AdEvent::rewardvideo_finished);
    // The first payout uses up the callback. This second one finds no reward pending, so it
    // neither runs the callback again nor falls back to the message.
    ad.Report(AdEvent::rewardvideo_finished);
    RunSeconds(0.05);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(videoCompletes, 0) << "a repeated payout pays nothing";

    // Without a callback the payout is announced on the bus instead; paid stays at 1 because the
    // earlier callback is gone.
    sdk().ShowRewardedVideo(nullptr);
    ad.Report(AdEvent::rewardvideo_finished);
    RunSeconds(0.05);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(videoCompletes, 1);
}

TEST_F(AdSdkTest, EventsReachTheBusOneFrameLater) {
    ReadyConfig();
    FakeAd& ad = Add("fake");
    ad.Report(AdEvent::banner_loaded);
    EXPECT_TRUE(events.empty());
    RunSeconds(2.0 / 60);
    EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::banner_loaded});
}

TEST_F(AdSdkTest, TheHeaviestLoadedBannerShowsAndTheFirstWinsATie) {
    ReadyConfig();
    // Both banner weights are 0, and one still shows: unlike the interstitial draw, the banner
    // choice takes the largest weight even if it is 0. In the 0 to 0 tie the source added first
    // wins.
    FakeAd& first = Add("first", 1, 1, 0);
    FakeAd& second = Add("second", 1, 1, 0);
    sdk().ShowBanner();
    EXPECT_EQ(sdk().currentBanner, &first);
    EXPECT_EQ(second.bannerShows, 0);
    // Weights are read again at each ShowBanner, so 5 against 0 moves the banner to the second
    // source and hides the first.
    second.priorityBanner = 5;
    sdk().ShowBanner();
    EXPECT_EQ(sdk().currentBanner, &second);
    EXPECT_EQ(first.bannerHides, 1) << "the other banner goes";
    sdk().HideBanner();
    EXPECT_EQ(sdk().currentBanner, nullptr);
}

TEST_F(AdSdkTest, OnlyALongEnoughPauseBringsAResumeAd) {
    // The clock is global to the process, so the last line of the test puts the system clock back.
    // The checks in between are EXPECTs, which carry on after a failure; a failing ASSERT would
    // leave the test before that line.
    auto clock = std::make_shared<engine::FakeClock>(1767268800, 0);
    engine::Clock::Set(clock);
    ReadyConfig().menuVideoInterval = 5;
    FakeAd& ad = Add("fake", 1, 1, 1);
    std::vector<int> opens;
    PubSub::AddListener<int>(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED,
                             Callback<int>(this, [&opens](const int& mode) { opens.push_back(mode); }));
    sdk().ShowBanner();
    // One pause below and one above the interval of 5 minutes. Advance takes seconds, so they are
    // 120 and 360.
    for (double minutes : {2.0, 6.0}) {
        SCOPED_TRACE(minutes);
        const int shows = ad.bannerShows;
        sdk().OnPause();
        clock->Advance(minutes * 60);
        sdk().OnResume();
        EXPECT_EQ(ad.bannerShows, shows + 1) << "the banner comes back either way";
    }
    // Exactly one message for the two pauses, from the one of six minutes, with mode 0.
    EXPECT_EQ(opens, std::vector<int>{0});
    engine::Clock::Set(std::make_shared<engine::SystemClock>());
}

TEST_F(AdSdkTest, TheMenuVideoKeepsItsLastTimeAcrossRuns) {
    auto clock = std::make_shared<engine::FakeClock>(1767268800, 3600);
    engine::Clock::Set(clock);
    ReadyConfig().menuVideoInterval = 5;
    FakeAd* ad = &Add("fake");
    // Timeline in minutes: video at 6, engine stopped, restart at 10, next request at 12. That is
    // 6 after the stored time but only 2 after the restart, so the second video shows only if the
    // time is read back from the preferences.
    clock->Advance(6 * 60);
    sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(ad->videoShows, 1);
    const std::string stored = engine::PlayerPrefs::GetString(AdSdk::kLastDTKey);
    StopEngine();
    clock->Advance(4 * 60);
    StartEngine();
    ReadyConfig().menuVideoInterval = 5;
    // The restart ends the old SDK and its sources, which is why this is a pointer that can be set
    // anew. The new fake counts from 0, so the 1 expected below belongs to this run alone.
    ad = &Add("fake");
    clock->Advance(2 * 60);
    sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(ad->videoShows, 1) << "six minutes after the stored time " << stored << ", two after the start";
    sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(ad->videoShows, 1) << "the video just shown is the new last time";
    engine::Clock::Set(std::make_shared<engine::SystemClock>());
}

TEST_F(AdSdkTest, TheRatingPromptComesEveryThirdAskAndCountsAcrossARestart) {
    std::vector<bool> shown;
    for (int run = 0; run < 2; ++run) {
        // Set in each run, since the value is a plain member of the SDK and not part of what the
        // restart keeps.
        sdk().ratePopTimes = 3;
        for (int ask = 0; ask < 3; ++ask) shown.push_back(RateController::Instance()->IsShowRate());
        StopEngine();
        StartEngine();
    }
    // Six asks over two runs: the third and the sixth prompt.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
}

}  // namespace
}  // namespace kit_ads_test
