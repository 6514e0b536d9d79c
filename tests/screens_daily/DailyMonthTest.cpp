/*
 * Checks the month grid as plain data, with no engine or screen involved. Make turns a small
 * day-to-score map into the lookup that DailyMonth::Make asks for, and each test passes its own
 * "today", so nothing depends on the real date. The tests then read the resulting cells, by grid
 * index or through CellOf for a day number, together with the month's totals and its preselected
 * cell.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screens/DailyMonth.h"

namespace daily_testing {
namespace {

DailyMonth Make(int year, int month, engine::DateTime today, const std::map<int, int>& scores = {}) {
    // The map is captured by reference and may be a temporary of the caller, so the lookup is good
    // only during this call. A day that isn't in the map scores 0, which means unsolved.
    return DailyMonth::Make(year, month, today, [&scores](int day) {
        const auto found = scores.find(day);
        return found == scores.end() ? 0 : found->second;
    });
}

// Grid indexes of the cells that hold a day, in rising order; day 0 marks a blank cell.
std::vector<int> CellsOfMonth(const DailyMonth& m) {
    std::vector<int> cells;
    for (int i = 0; i < DailyMonth::kCells; ++i)
        if (m.cells[size_t(i)].day != 0) cells.push_back(i);
    return cells;
}

TEST(DailyMonth, TheFirstWeekdayAndTheMonthsLengthPlaceTheDaysInTheGrid) {
    struct Case {
        const char* name;
        int year, month;
        int first, days;
    };
    // The first weekday counts from Sunday as 0. August 2026 has first 6 and 31 days, so its last
    // day sits at index 6 + 31 - 1 = 36, in the sixth row of seven. The year 2100 divides by 100
    // but not by 400, so February keeps 28 days.
    const Case cases[] = {{"February 2026 starts on a Sunday", 2026, 2, 0, 28},
                          {"August 2026 starts on a Saturday and fills six rows", 2026, 8, 6, 31},
                          {"February of a leap year", 2028, 2, 2, 29},
                          {"February of a century year that is not a leap year", 2100, 2, 1, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A "today" far in the future keeps every case in the past, so only the layout varies.
        const DailyMonth m = Make(c.year, c.month, {2200, 1, 1});
        EXPECT_EQ(m.first, c.first);
        EXPECT_EQ(m.days, c.days);
        const std::vector<int> cells = CellsOfMonth(m);
        // The right count together with the right first and last index leaves no room for a gap,
        // since the indexes are distinct and rising.
        ASSERT_EQ(int(cells.size()), c.days);
        EXPECT_EQ(cells.front(), c.first);
        EXPECT_EQ(cells.back(), c.first + c.days - 1);
        EXPECT_EQ(m.cells[size_t(c.first)].day, 1);
    }
}

TEST(DailyMonth, TodayIsNewUntilSolvedAndLaterDaysCannotBePicked) {
    struct Case {
        const char* name;
        std::map<int, int> scores;
        bool todayNew;
        int selectedDay;
    };
    // With today solved, the selection moves back to the 14th, the nearest unsolved day before it.
    // A score on the 20th changes nothing, because later days don't count.
    const Case cases[] = {{"nothing solved", {}, true, 15},
                          {"today solved", {{15, 200}}, false, 14},
                          {"a later day holds a score", {{20, 900}}, true, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One minute before midnight, the 15th must still count as today and not as a day that is
        // over.
        const DailyMonth m = Make(2026, 1, {2026, 1, 15, 23, 59}, c.scores);
        const DailyMonth::Cell& today = m.cells[size_t(m.CellOf(15))];
        EXPECT_EQ(today.isNew, c.todayNew);
        EXPECT_TRUE(today.clickable && today.before);
        // As the only solved day, today may carry either crown; the test asks just that a solved
        // day has one and an unsolved day has none.
        EXPECT_EQ(today.crown || today.platinum, !c.todayNew);
        for (int day = 16; day <= 31; ++day) {
            const DailyMonth::Cell& later = m.cells[size_t(m.CellOf(day))];
            EXPECT_FALSE(later.clickable || later.before || later.crown || later.platinum || later.isNew)
                << day;
        }
        EXPECT_EQ(m.cells[size_t(m.selected)].day, c.selectedDay);
    }
    // Scores of later days aren't lost: they are listed apart from the cells.
    EXPECT_EQ(Make(2026, 1, {2026, 1, 15}, {{20, 900}}).afterToday, std::vector<int>{20});
    EXPECT_EQ(Make(2026, 2, {2026, 1, 15}).selected, -1) << "a month after today offers no day";
}

TEST(DailyMonth, TheBestScoreWinsThePlatinumCrownAndTiesGoToTheEarliestDay) {
    struct Case {
        const char* name;
        std::map<int, int> scores;
        int platinumDay;
    };
    const Case cases[] = {{"one best", {{3, 100}, {7, 500}, {9, 300}}, 7},
                          {"a tie", {{3, 500}, {7, 500}, {9, 300}}, 3},
                          {"a single solved day", {{12, 40}}, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Today lies in the next month, so each day of January is already open and can be crowned.
        const DailyMonth m = Make(2026, 1, {2026, 2, 1}, c.scores);
        EXPECT_EQ(m.complete, int(c.scores.size()));
        for (const auto& [day, score] : c.scores) {
            const DailyMonth::Cell& cell = m.cells[size_t(m.CellOf(day))];
            EXPECT_EQ(cell.platinum, day == c.platinumDay) << day;
            // A solved day wears one crown or the other, never both: with 100, 500 and 300 the 7th
            // gets platinum and the 3rd and 9th get the plain one.
            EXPECT_EQ(cell.crown, day != c.platinumDay) << day;
        }
    }
}

TEST(DailyMonth, ScoresPastTheMonthsEndAreNeitherShownNorCounted) {
    // February 2026 ends on the 28th. The 300 on day 29 is higher than the 100 on day 28, yet it
    // must not take the platinum crown from a day that exists.
    const DailyMonth m = Make(2026, 2, {2026, 3, 10}, {{28, 100}, {29, 300}, {31, 50}});
    EXPECT_EQ(m.complete, 1);
    EXPECT_EQ(m.pastEnd, (std::vector<int>{29, 31}));
    EXPECT_TRUE(m.cells[size_t(m.CellOf(28))].platinum);
    EXPECT_EQ(CellsOfMonth(m).size(), 28u);
}

}  // namespace
}  // namespace daily_testing
