/*
 * Checks the count of magic wands and the daily allowance of fetches. A fetch adds wands, uses up
 * one of ten times and records its moment; Check() compares that moment with the clock and gives
 * the allowance back when the period is over. Init() has to be called on each new instance before
 * use, also after a reboot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameHarness.h"
#include "data/DataMagicWand.h"
#include "data/GameSaveData.h"
#include "engine/Messenger.h"

using testing_support::GameHarness;

namespace {
constexpr int kStart = 1767268800;  // the harness clock's start
constexpr int kHour = 3600;
constexpr int kDay = 86400;

class DataMagicWandTest : public ::testing::Test {
  protected:
    // The body runs after the members below are initialised, so the harness and the wand store
    // already exist.
    DataMagicWandTest() { wand.Init(); }

    GameHarness h;
    DataMagicWand& wand = *DataMagicWand::Instance();
};
}  // namespace

TEST_F(DataMagicWandTest, AFreshInstallHoldsFiveWandsAndTenFetches) {
    EXPECT_EQ(wand.GetCount(), 5);
    EXPECT_EQ(wand.GetTimes(), 10);
    EXPECT_EQ(GameSaveData::Instance()->Load("magicWand"),
              R"({"count":5,"fetchTimesToday":0,"lastFetchTime":0})");
}

TEST_F(DataMagicWandTest, FetchesEveryFewHoursStayLimitedUntilADayPassesWithoutOne) {
    // Five wands and ten fetches make 15. The fetches spread over 27 hours, more than a day, but
    // no gap is longer than three hours, so the allowance is not renewed in between.
    for (int i = 0; i < 10; ++i) {
        h.clock().Advance(3 * kHour);
        wand.Fetch(1);
    }
    EXPECT_EQ(wand.GetCount(), 15);
    EXPECT_EQ(wand.GetTimes(), 0);
    // Exactly one day after the last fetch is still inside the period; the extra second further
    // down ends it.
    h.clock().Advance(kDay);
    h.Reboot();
    DataMagicWand& next = *DataMagicWand::Instance();
    next.Init();
    EXPECT_EQ(next.GetTimes(), 0);
    h.clock().Advance(1);
    next.Check();
    EXPECT_EQ(next.GetTimes(), 10);
}

TEST_F(DataMagicWandTest, TheFetchPeriodIsTheDayAfterTheLastFetch) {
    struct Case {
        int sinceFetch;
        int timesLeft;
    };
    // The allowance stays used up from 1 to 86400 seconds after the fetch. An elapsed time of 0 or
    // less, such as a clock set back an hour, renews it as 86401 does.
    for (Case c : {Case{1, 0}, Case{kDay, 0}, Case{kDay + 1, 10}, Case{0, 10}, Case{-kHour, 10}}) {
        wand.dataSave.fetchTimesToday = 10;
        wand.dataSave.lastFetchTime = kStart;
        h.clock().SetNow(kStart + c.sinceFetch);
        wand.Check();
        EXPECT_EQ(wand.GetTimes(), c.timesLeft) << c.sinceFetch << " s after the fetch";
    }
}

TEST_F(DataMagicWandTest, UsingTheLastWandPostsTheChange) {
    // Going from 5 to 1 before the listener is added keeps this change out of the list, which must
    // then hold the single -1.
    wand.UpdateCount(-4);
    std::vector<int> changes;
    engine::Messenger::AddListener<int>(DataMagicWand::MAGIC_WAND_COUNT_UPDATED,
                                        [&](int n) { changes.push_back(n); });
    wand.UpdateCount(-1);
    EXPECT_EQ(wand.GetCount(), 0);
    EXPECT_EQ(changes, std::vector<int>{-1});
    h.Reboot();
    DataMagicWand::Instance()->Init();
    // A stored count of 0 stays 0 and is not refilled to the starting five.
    EXPECT_EQ(DataMagicWand::Instance()->GetCount(), 0);
}
