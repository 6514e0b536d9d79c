/*
 * Follows the first seconds after launch, when either a game is dealt or the daily notice opens,
 * depending on the stored notice date. gameInit stays true for as long as no game has begun.
 */
#include "FlowFixture.h"
#include "data/GameSetting.h"
#include "engine/Clock.h"
#include "flow/UIControl.h"
#include "screens/UIBottom.h"
#include "screens/UIDailyNotice.h"

namespace flow_testing {
namespace {

using StartUp = FlowTest;

TEST_F(StartUp, FirstLaunchStoresTheNoticeDateAndDealsAfterStartUp) {
    Launch();
    EXPECT_TRUE(h.LogContains("Load MainScene Complete!"));
    EXPECT_EQ(GameSetting::Instance()->lastDailyNotice, engine::Clock::Now().ToShortDate());
    EXPECT_FALSE(UIControl::uiControl->bottom()->uiDailyNotice->IsShow());
    h.RunSeconds(1.0);
    // One second after launch is still short of the delay; the further half second passes it.
    EXPECT_TRUE(game().gameInit) << "no game before 1.2 s";
    h.RunSeconds(0.5);
    EXPECT_FALSE(game().gameInit);
    Settle();
    EXPECT_TRUE(h.LogContains("game_start_normal"));
}

TEST_F(StartUp, LaunchOnANewDayOpensTheDailyNoticeAndDealsNothing) {
    Launch();
    h.Shutdown();
    h.clock().AdvanceDays(1);
    h.Boot();
    Launch();
    // Well beyond the 1.2 s delay, so a gameInit that is still true means the deal was held back.
    h.RunSeconds(3);
    EXPECT_TRUE(UIControl::uiControl->bottom()->uiDailyNotice->IsShow());
    EXPECT_TRUE(game().gameInit);
    EXPECT_EQ(GameSetting::Instance()->lastDailyNotice, engine::Clock::Now().ToShortDate());
}

}  // namespace
}  // namespace flow_testing
