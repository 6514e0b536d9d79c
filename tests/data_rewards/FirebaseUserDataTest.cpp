/*
 * Checks the analytics events for a player's first day. CheckFirebaseUserData() settles whether
 * today is that day and must run before the counters are updated; the events are observed through
 * the log.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/FirebaseUserData.h"

using testing_support::GameHarness;

namespace {
bool Sent(const GameHarness& h, const std::string& event) {
    return h.LogContains("Firebase OnEvent " + std::string(event));
}
}  // namespace

TEST(FirebaseUserData, FirstDayMilestonesAreSentOnlyOnThePlayersFirstDay) {
    GameHarness h;
    FirebaseUserData& data = *FirebaseUserData::Instance();
    data.CheckFirebaseUserData();
    EXPECT_TRUE(data.dataUserSave.isNewUser);
    // Four wins pass the marks at 1 and 2 but stop short of 5.
    for (int i = 0; i < 4; ++i) data.UpdateWinTimes();
    data.UpdateWand();
    EXPECT_TRUE(Sent(h, FirebaseUserData::WIN_1_FIRST_DAY));
    EXPECT_TRUE(Sent(h, FirebaseUserData::WIN_2_FIRST_DAY));
    EXPECT_FALSE(Sent(h, FirebaseUserData::WIN_5_FIRST_DAY));
    EXPECT_TRUE(Sent(h, FirebaseUserData::USE_WAND_FIRST_DAY));

    h.clock().AdvanceDays(1);
    h.Reboot();
    FirebaseUserData& later = *FirebaseUserData::Instance();
    later.CheckFirebaseUserData();
    EXPECT_EQ(later.dataUserSave.winTimesFirstDay, 0);
    later.UpdateDailyGameTimes();
    // On the later day the counter still goes up; only the event is held back.
    EXPECT_EQ(later.dataUserSave.dailyGameFirstDay, 1);
    EXPECT_FALSE(Sent(h, FirebaseUserData::DAILY_GAME_FIRST_DAY));
}
