/*
 * Feeds short dates to ParseShortDate and checks which ones are accepted. Each accepted date must
 * also be written back by ToShortDate as the very same text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"

namespace {

using engine::DateTime;

TEST(ClockTest, AShortDateReadsOnlyAsTwoDigitsSlashTwoDigitsSlashFourDigitsOfACalendarDay) {
    struct Case {
        const char* what;
        // A std::string rather than a C string, so that one case can carry a zero byte inside its
        // ten characters.
        std::string text;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"as stored", "12/26/2026", true},
        {"a leap day", "02/29/2024", true},
        {"a year below 1000", "01/01/0999", true},
        {"no leap day that year", "02/29/2023", false},
        {"month 13", "13/01/2020", false},
        {"month 0", "00/10/2020", false},
        {"unpadded", "1/1/2020", false},
        {"a zero byte after a short year", std::string("12/1/999") + '\0' + "9", false},
        {"spaces for padding", " 1/ 1/2020", false},
        {"signs", "+1/+1/+202", false},
        {"a negative year", "01/01/-001", false},
        {"dashes", "01-01-2020", false},
        {"a line break after it", "01/01/2020\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DateTime date;
        ASSERT_EQ(DateTime::ParseShortDate(c.text, date), c.reads);
        // The round trip is checked only for accepted text, as a rejected date leaves nothing to
        // compare.
        if (c.reads) {
            EXPECT_EQ(date.ToShortDate(), c.text);
        }
    }
}

}  // namespace
