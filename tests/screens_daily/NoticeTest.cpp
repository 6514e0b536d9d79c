/*
 * Runs the daily notice through real launches, with the harness clock deciding which day it is.
 * SetUp leaves the notice on screen, having launched on two days in a row. One test presses its
 * buttons and checks where each leads; the other launches again on the same day and on the next.
 */
#include "DailyFixture.h"
#include "data/GameSetting.h"
#include "screens/UIDailyNotice.h"

namespace daily_testing {
namespace {

// Launched once, then again a day later: the notice is offered.
class Notice : public DailyTest {
  protected:
    void SetUp() override {
        Launch();
        // The clock moves while the game is down, so the second boot sees a new day from its
        // start.
        h.Shutdown();
        h.clock().AdvanceDays(1);
        h.Boot();
        Launch();
        h.RunSeconds(1);
    }
    UIDailyNotice& notice() { return *bar().uiDailyNotice; }
};

TEST_F(Notice, PlayOpensTheCalendarAndLaterOrCloseOpenNothing) {
    struct Case {
        const char* button;
        bool calendar;
    };
    const Case cases[] = {{"Play", true}, {"Later", false}, {"Close", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // SetUp has already opened the notice for the first case; the later ones have to ask for
        // it again.
        if (!notice().IsShow()) bar().ShowDailyNoticeDailog();
        ASSERT_TRUE(h.RunUntil([this] { return notice().IsShow(); }));
        h.RunSeconds(0.5);
        // The calendar opens with the network time in sync, so the sync has to start before Play
        // is tapped.
        NtpClient::Instance()->StartSyncTime();
        Tap(*notice().gameObject().Find(std::string("Panel/") + c.button));
        ASSERT_TRUE(h.RunUntil([this] { return !notice().IsShow(); }));
        h.RunSeconds(0.5);
        EXPECT_EQ(daily().IsShow(), c.calendar);
        // The flag has to be false again for Later and Close, although the Play case before them
        // set it.
        EXPECT_EQ(game().fromDailyNotice, c.calendar);
        // Leaving the calendar open would make the next case see it as shown.
        if (c.calendar) Close();
    }
}

TEST_F(Notice, IsOfferedOnceADay) {
    ASSERT_TRUE(notice().IsShow());
    // A reboot without moving the clock shows that the offer is remembered across launches, not
    // just within one run.
    h.Reboot();
    Launch();
    h.RunSeconds(1);
    EXPECT_FALSE(notice().IsShow()) << "the same day";
    h.Shutdown();
    h.clock().AdvanceDays(1);
    h.Boot();
    Launch();
    h.RunSeconds(1);
    EXPECT_TRUE(notice().IsShow()) << "the next day";
}

}  // namespace
}  // namespace daily_testing
