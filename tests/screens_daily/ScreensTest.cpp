/*
 * Covers what the daily screens share with the rest of the game: opening by name, the badge on the
 * daily button, and the calendar's change between the two window shapes. The screens are reached
 * through UIControl and the bottom bar after SetUp has let the game settle. Tests act through
 * names, stored scores, window size or the back key, and then wait before they look, since screens
 * may need some frames to follow.
 */
#include <functional>
#include <string>

#include "DailyFixture.h"
#include "screens/UIDaily2.h"
#include "screens/UIDaily3.h"
#include "screens/UIDaily30GetCrown.h"
#include "screens/UIDaily30GetMedal.h"
#include "screens/UIDailyInfo.h"
#include "screens/UIDailyNotice.h"
#include "screens/UITipQuit.h"

namespace daily_testing {
namespace {

class Screens : public DailyTest {
  protected:
    void SetUp() override { Settle(); }
    UIControl& ui() { return *UIControl::uiControl; }
};

TEST_F(Screens, EveryDailyScreenOpensByItsName) {
    struct Case {
        const char* name;
        std::function<bool()> open;
    };
    // Each check is a function because it is run again and again while frames pass. The crown and
    // medal entries ask whether their object is visible, and the others ask the dialog itself.
    const Case cases[] = {
        {"UIDaily", [this] { return daily().IsShow(); }},
        {"UIDaily2", [this] { return ui().uiDaily2[0]->IsShow(); }},
        {"UIDaily3", [this] { return bar().ui7Day->IsShow(); }},
        {"UIDailyNotice", [this] { return bar().uiDailyNotice->IsShow(); }},
        {"UIDailyInfo", [this] { return daily().uiDailyInfo->IsShow(); }},
        {"UIDaily30GetCrown", [this] { return Shown(daily().uiGetCrown); }},
        {"UIDaily30GetMedal", [this] { return Shown(daily().uiGetMedal); }},
        {"UIGetCrown", [this] { return Shown(bar().ui7Day->uiGetCrownGo); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ui().OpenScreen(c.name));
        EXPECT_TRUE(h.RunUntil(c.open, 120));
        // Closes these dialogs whichever one was opened, without animation, so that an earlier
        // case doesn't leave one of them showing for the next.
        for (UIDialog* open :
             {static_cast<UIDialog*>(&daily()), static_cast<UIDialog*>(ui().uiDaily2[0]),
              static_cast<UIDialog*>(bar().ui7Day), static_cast<UIDialog*>(bar().uiDailyNotice)})
            open->Close(false);
        h.Step(2);
    }
    // An unknown name is reported by the return value.
    EXPECT_FALSE(ui().OpenScreen("UIDaily4"));
}

TEST_F(Screens, TheDailyButtonsBadgeShowsWhileTodayIsUnsolved) {
    EXPECT_TRUE(Shown(bar().uiDailyTipGo));
    const engine::DateTime today = engine::Clock::Now();
    // The score goes to the store and not to the button, so the badge can only vanish if the next
    // launch reads the saved day.
    store().SetTodayScore(today.year, today.month, today.day, 300);
    h.Reboot();
    Launch();
    EXPECT_FALSE(Shown(bar().uiDailyTipGo));
}

TEST_F(Screens, TheOpenCalendarFollowsTheWindowToTheOtherShape) {
    Open();
    // Wider than tall, which selects index 1 of the per-shape screens; index 0 is the calendar
    // that Open showed.
    h.SetWindowSize({1280, 720});
    h.RunSeconds(0.5);
    ASSERT_EQ(ui().currentOrientation, 1);
    EXPECT_TRUE(ui().uiDaily[1]->IsShow());
    EXPECT_FALSE(ui().uiDaily[0]->IsShow());
    // A selected date shows that the second calendar was filled with its days, not merely made
    // visible.
    EXPECT_TRUE(ui().uiDaily[1]->selectedDate != nullptr);
    h.Back();
    h.RunSeconds(0.5);
    EXPECT_FALSE(ui().uiDaily[1]->IsShow()) << "the back key closes it";
    // The back key was used up by the calendar and didn't go on to ask about quitting.
    EXPECT_FALSE(ui().uiQuitWindow->IsShow());
}

}  // namespace
}  // namespace daily_testing
