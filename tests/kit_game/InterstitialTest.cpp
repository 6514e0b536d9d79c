// The interstitial step before a new deal: pacing, the loading screen, the loading time, and the
// three ways a wait ends without the ad (cancel timer, resume, refusal).
#include <string>

#include "KitGameFixture.h"
#include "engine/Scheduler.h"
#include "kit/InterstitalController.h"
#include "kit/UILoadingAds.h"

namespace kit_game_testing {
namespace {

using VantorSDK::AdEvent;

// Each test starts a new game, or the waiting coroutine directly, and follows the step that may
// hold the deal back for an ad. The controller counts the requests in times, and the configured
// interval decides which of them is due. A due request with a loaded ad puts up the loading
// screen, waits out the loading time, shows the ad and then waits for its close event. The fake
// source does not close by itself, so a test must report the closing or let the wait end another
// way. SetUp zeroes the counter because the intervals are counted from there.
class Interstitial : public KitGameTest {
  protected:
    void SetUp() override {
        Settle();
        controller().times = 0;  // the boot's own first deal made a request
    }
    InterstitalController& controller() { return *InterstitalController::Instance(); }
    bool LoadingShown() {
        // The reference may still be empty if no loading screen has been made, and that counts as
        // not shown.
        UILoadingAds* loading = controller().uiLoadingAds.get();
        return loading && loading->GetDialogActiveSelf();
    }
    // Interstitials on, one in `times` requests due, the given loading time; no delay before
    // the chosen ad, and no resume ad within ten minutes.
    void Paced(int times, const std::string& loading) {
        UseConfig({{"ad_provider", "fake=1"},
                   {"ad_opts", "full_on=1"},
                   {"full_opts_extra", "times=" + std::to_string(times) + ";delay=0;video_menu=10"},
                   {"app_opts", "ad_loading=" + loading}});
    }
};

TEST_F(Interstitial, ARefusedOrUnloadedInterstitialLetsTheDealStartAtOnce) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> config;  // empty: no configuration
        bool loaded;
    };
    // The order matters. The first case relies on no configuration having been set yet, and times
    // grows by one per case. The "not due" case is therefore request 3, which an interval of 2
    // skips; as request 2 or 4 it would be due.
    const Case cases[] = {
        {"no configuration", {}, true},
        {"interstitials off",
         {{"ad_provider", "fake=1"}, {"ad_opts", "full_on=0"}, {"full_opts_extra", "times=1"}},
         true},
        {"not due",
         {{"ad_provider", "fake=1"}, {"ad_opts", "full_on=1"}, {"full_opts_extra", "times=2"}},
         true},
        {"none loaded",
         {{"ad_provider", "fake=1"}, {"ad_opts", "full_on=1"}, {"full_opts_extra", "times=1"}},
         false},
    };
    testing_support::FakeAd& source = AddSource();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.config.empty()) UseConfig(c.config);
        source.interstitial = c.loaded;
        const int times = controller().times;
        game().StartNewGame();
        // Checked before any frame runs, so the step must have finished inside StartNewGame
        // itself.
        EXPECT_TRUE(InterstitalController::isFinished) << "the step ended within the call";
        EXPECT_FALSE(controller().isWaitingForAd);
        EXPECT_EQ(controller().times, times + 1);
        h.Step();
        EXPECT_FALSE(LoadingShown());
        Settle();
        EXPECT_EQ(source.interstitialShows, 0);
    }
}

TEST_F(Interstitial, WithShowInterval2TheSecondNewGameWaitsBehindTheLoadingScreenForTheAd) {
    Paced(2, "1");
    testing_support::FakeAd& source = AddSource();
    source.interstitial = true;

    game().StartNewGame();
    h.Step();
    EXPECT_FALSE(LoadingShown()) << "request 1 is not due";
    Settle();

    game().StartNewGame();
    h.Step();
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(game().laying());
    // The loading time is 1 s and the delay 0. At 0.9 s the ad has not been shown, and 0.2 s
    // later, at about 1.1 s, it has.
    h.RunSeconds(0.9);
    EXPECT_EQ(source.interstitialShows, 0) << "the loading time comes first";
    h.RunSeconds(0.2);
    EXPECT_EQ(source.interstitialShows, 1);
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(InterstitalController::isFinished) << "the deal waits for the ad to close";

    source.Report(AdEvent::ad_closed);
    ASSERT_TRUE(h.RunUntil([this] { return !LoadingShown(); }, 30));
    Settle();
    EXPECT_TRUE(InterstitalController::isFinished);
    EXPECT_EQ(controller().times, 2);
}

TEST_F(Interstitial, WithNoLoadingTimeThePacedInterstitialIsAskedForInTheSameFrame) {
    Paced(1, "0");
    AddSource().interstitial = true;
    // Started without a new game and without a step afterwards, so the checks below see just what
    // the coroutine does before it first waits.
    engine::Scheduler::Start(controller().WaitForInterstitial(nullptr));
    EXPECT_TRUE(h.LogContains("AdSdk ShowSmartInterstitial"));
    EXPECT_TRUE(LoadingShown());
}

TEST_F(Interstitial, AnAdThatNeverClosesReleasesTheNewGameAfterFiveSeconds) {
    Paced(1, "1");
    testing_support::FakeAd& source = AddSource();
    source.interstitial = true;
    game().StartNewGame();
    // The five seconds run from the request and not from the showing of the ad, which comes 1 s
    // later. The screen is still up at 4.8 s and gone at 5.2 s; counted from the ad, it would stay
    // until about 6 s.
    h.RunSeconds(4.8);
    EXPECT_EQ(source.interstitialShows, 1);
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(game().laying());
    h.RunSeconds(0.4);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(InterstitalController::isFinished);
    Settle();
    // The cancel timer must not outlive the wait, or it could cut short the wait of a later game.
    EXPECT_FALSE(engine::Scheduler::IsRunning(InterstitalController::kCancelTag));
}

TEST_F(Interstitial, AResumeEndsTheWaitAndNoAdIsAskedForAfterIt) {
    Paced(1, "2");
    testing_support::FakeAd& source = AddSource();
    source.interstitial = true;
    game().StartNewGame();
    h.Step();
    ASSERT_TRUE(LoadingShown());
    h.Pause();
    h.Step();
    h.Resume();
    ASSERT_TRUE(h.RunUntil([this] { return !LoadingShown(); }, 30));
    EXPECT_FALSE(controller().isWaitingForAd);
    Settle();
    // Three seconds is longer than the 2 s loading time, so a loading timer that was still alive
    // would have asked for the ad by now.
    h.RunSeconds(3);
    EXPECT_EQ(source.interstitialShows, 0) << "the loading timer ended with the wait";
}

}  // namespace
}  // namespace kit_game_testing
