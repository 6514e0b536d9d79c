// Every rewarded-video path of the game (a wand from the fetch dialog, the gift's double reward,
// a past daily challenge) with a video that pays, one closed early, and none ready.
#include <functional>
#include <string>

#include "KitGameFixture.h"
#include "data/DataMagicWand.h"
#include "data/NtpClient.h"
#include "screens/UIAlert.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"
#include "screens/UIDate.h"
#include "screens/UIFetchMagicWand.h"
#include "screens/UIGameWin.h"
#include "screens/UIGiftGet.h"
#include "screens/UIGiftProgress.h"

namespace kit_game_testing {
namespace {

using VantorSDK::AdEvent;

// Three ways to a rewarded video are each run with three outcomes: paid, closed early and no video
// ready. A Path bundles the functions that open the screen, ask for the video and tell whether the
// reward came, so a single loop can treat them alike. The fake source plays the video's part, and
// the test reports its events by hand. Tidy closes the screens and clears the chosen date between
// runs, because all nine share one booted game.
class RewardedVideo : public KitGameTest {
  protected:
    void SetUp() override {
        Settle();
        h.clock().AdvanceDays(9);  // 2026-01-10: the calendar has past days
        UseConfig({{"ad_provider", "fake=1"},
                   {"ad_opts", "rewardedvideo_on=1"},
                   {"full_opts_extra", "video_cap=20;video_menu=10"}});
    }
    int Wands() { return DataMagicWand::Instance()->GetCount(); }
    UIDaily& daily() { return *ui().bottom()->uiDaily; }
    UIDate* PastDay(int day) {
        // Hidden cells are passed over even when their day matches, and the result is null if no
        // visible cell has the day.
        for (UIDate* cell : daily().dateList)
            if (cell->day == day && cell->gameObject().activeSelf()) return cell;
        return nullptr;
    }

    // One way to a video: what opens it, what asks for the video, whether it paid.
    struct Path {
        const char* name;
        std::function<void()> open;
        std::function<void()> watch;
        std::function<bool()> rewarded;
        bool rewardedWithoutVideo;  // the game gives the reward itself when no video is ready
    };
    // The wand count is noted when the dialog opens. The reward must be exactly one more, so a
    // video that paid twice would fail too.
    Path Wand() {
        return {"wand",
                [this] {
                    wands_ = Wands();
                    ui().uiFetchMagicWand->Show(false);
                    h.Step(2);
                },
                [this] { ui().uiFetchMagicWand->OnWatchClick(); }, [this] { return Wands() == wands_ + 1; },
                false};
    }
    Path Gift() {
        return {"gift",
                [this] {
                    wands_ = Wands();
                    // Shows the win screen as after a won game, since the gift with its video
                    // button belongs to that screen's progress bar.
                    ui().uiGameWin->Show(true);
                    h.Step(2);
                },
                [this] { ui().uiGameWin->uiProgress->uiGift->OnWatchClick(); },
                [this] { return Wands() == wands_ + 1; }, false};
    }
    Path Daily() {
        return {"daily",
                [this] {
                    NtpClient::Instance()->StartSyncTime();
                    ui().bottom()->OnRankBtnClick();
                    ASSERT_TRUE(h.RunUntil([this] { return daily().IsShow(); }));
                    h.Step(30);
                    // Day 6 lies before the 10th, the day the clock was moved to in SetUp, so it
                    // is a past challenge that needs unlocking.
                    daily().selectedDate = PastDay(6);
                    ASSERT_NE(daily().selectedDate, nullptr);
                },
                [this] { daily().OnUnlockPlayBtn(); },
                [this] {
                    // The reward here is the unlocked deal itself, so the table must come to rest
                    // before its date is compared. After a video closed early the date is still
                    // empty.
                    Settle();
                    return game().gameDateTime == engine::DateTime{2026, 1, 6};
                },
                true};
    }
    // Puts the screens back as they were before the path opened.
    void Tidy() {
        if (ui().uiAlert->IsShow()) ui().uiAlert->Show(false);
        if (ui().uiFetchMagicWand->IsShow()) ui().uiFetchMagicWand->Close(false);
        if (daily().IsShow()) daily().OnCloseBtn();
        if (ui().uiGameWin->gameObject().activeSelf()) ui().uiGameWin->Show(false);
        h.Step(60);
        Settle();
        // Without this the date of an unlocked challenge would remain, and the next daily run
        // would look rewarded from the start.
        game().gameDateTime = {};
    }

    int wands_ = 0;
};

TEST_F(RewardedVideo, EachPathRewardsAPaidVideoOnlyAndWithoutAVideoDoesWhatTheGameDidBefore) {
    testing_support::FakeAd& source = AddSource();
    enum class Outcome { paid, closedEarly, none };
    struct Case {
        const char* name;
        Outcome outcome;
    };
    const Case outcomes[] = {
        {"paid", Outcome::paid}, {"closed early", Outcome::closedEarly}, {"none ready", Outcome::none}};
    for (const Path& path : {Wand(), Gift(), Daily()}) {
        for (const Case& c : outcomes) {
            SCOPED_TRACE(std::string(path.name) + ", " + c.name);
            // Decides whether the source has a video ready, and with it whether the show count
            // below should rise by one or stay.
            source.video = c.outcome != Outcome::none;
            const int shows = source.videoShows;
            path.open();
            path.watch();
            h.Step(5);
            EXPECT_EQ(source.videoShows, shows + (source.video ? 1 : 0));
            // The finished event is what earns the reward, and it comes before the closing events.
            // A video closed early sends the same closing events without it.
            if (c.outcome == Outcome::paid) source.Report(AdEvent::rewardvideo_finished);
            if (c.outcome != Outcome::none) {
                source.Report(AdEvent::rewardvideo_closed);
                source.Report(AdEvent::ad_closed);
            }
            h.Step(10);
            // With no video ready, the daily path still expects its deal, while the wand and the
            // gift expect no reward and an alert instead.
            const bool expected =
                c.outcome == Outcome::paid || (c.outcome == Outcome::none && path.rewardedWithoutVideo);
            EXPECT_EQ(path.rewarded(), expected);
            if (c.outcome == Outcome::none && !path.rewardedWithoutVideo) {
                EXPECT_TRUE(ui().uiAlert->IsShow());
            }
            Tidy();
        }
    }
}

}  // namespace
}  // namespace kit_game_testing
