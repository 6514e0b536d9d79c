/*
 * Works out a month's cells in one pass over the stored days, remembering the best, latest
 * unsolved and latest clickable cells on the way. The platinum crown and the selection are settled
 * after the pass, since both depend on the whole month.
 */
#include "screens/DailyMonth.h"

DailyMonth DailyMonth::Make(int year, int month, const engine::DateTime& today,
                            const std::function<int(int day)>& score) {
    DailyMonth m;
    m.year = year;
    m.month = month;
    m.days = engine::DateTime::DaysInMonth(year, month);
    // A month without days keeps its empty cells and selects nothing; score is never called.
    if (m.days == 0) return m;
    m.first = engine::DateTime{year, month, 1}.DayOfWeek();
    const engine::DateTime date = today.Date();
    int best = -1, latestUnsolved = -1, latestClickable = -1;
    for (int day = 1; day <= kListDays; ++day) {
        const int s = score(day);
        if (day > m.days) {
            if (s != 0) m.pastEnd.push_back(day);
            continue;
        }
        // With the 1st on a Wednesday, first is 3 and day 10 lands in cell 12.
        const int i = m.CellOf(day);
        Cell& cell = m.cells[size_t(i)];
        cell.day = day;
        cell.score = s;
        if (s > 0) ++m.complete;
        const engine::DateTime cellDate{year, month, day};
        if (cellDate > date) {
            if (s > 0) m.afterToday.push_back(day);
            continue;
        }
        cell.before = cell.clickable = true;
        latestClickable = i;
        if (s <= 0) {
            latestUnsolved = i;
            cell.isNew = cellDate == date;
            continue;
        }
        cell.crown = true;
        // The strict comparison lets an earlier day keep the lead on equal scores.
        if (best < 0 || s > m.cells[size_t(best)].score) best = i;
    }
    if (best >= 0) {
        m.cells[size_t(best)].crown = false;
        m.cells[size_t(best)].platinum = true;
    }
    m.selected = latestUnsolved >= 0 ? latestUnsolved : latestClickable;
    return m;
}
