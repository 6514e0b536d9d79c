#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"

namespace {

using engine::DateTime;

TEST(ClockTest, AShortDateReadsOnlyAsTwoDigitsSlashTwoDigitsSlashFourDigitsOfACalendarDay) {
    struct Case {
        std::string text;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"12/26/2026", true},    {"02/29/2024", true},
        {"01/01/0999", true},    {"02/29/2023", false},
        {"13/01/2020", false},   {"00/10/2020", false},
        {"1/1/2020", false},     {std::string("12/1/999") + '\0' + "9", false},
        {" 1/ 1/2020", false},   {"+1/+1/+202", false},
        {"01/01/-001", false},   {"01-01-2020", false},
        {"01/01/2020\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime date;
        ASSERT_EQ(DateTime::ParseShortDate(c.text, date), c.reads);
        if (c.reads) {
            EXPECT_EQ(date.ToShortDate(), c.text);
        }
    }
}

}  // namespace
