#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/Clock.h"

// One month of the daily calendar as its 42 cells show it (6 rows of 7, Sunday first), worked
// out from the month's stored scores and today's date. It reads no store and draws nothing.
// A day after today is never playable and shows no crown, whatever the store holds; scores
// stored for days past the month's end are not counted.
struct DailyMonth {
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kListDays = 31;  // a stored month list holds this many days

    struct Cell {
        int day = 0;  // 0: outside the month
        int score = 0;
        bool before = false;     // today or earlier: the playable look
        bool clickable = false;  // today or earlier
        bool crown = false;      // solved
        bool platinum = false;   // the month's best score; ties go to the earliest day
        bool isNew = false;      // today, not solved yet
    };

    int year = 0;
    int month = 0;
    int days = 0;      // days of the month
    int first = 0;     // weekday of the 1st, Sunday 0
    int complete = 0;  // days of the month with a score above 0
    // The cell the calendar selects: the latest clickable unsolved day, else the latest clickable
    // day; -1 when no day can be picked (a month after today).
    int selected = -1;
    std::array<Cell, kCells> cells{};
    std::vector<int> pastEnd;     // days past the month's end that hold a score
    std::vector<int> afterToday;  // days after today that hold a score

    // score(day) for day 1 to 31.
    static DailyMonth Make(int year, int month, const engine::DateTime& today,
                           const std::function<int(int day)>& score);
    // The cell of day 1 to days.
    int CellOf(int day) const { return first + day - 1; }
};
