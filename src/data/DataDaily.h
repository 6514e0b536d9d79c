#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/Singleton.h"

// Daily-challenge progress: the best-known score of each day's challenge, one list of 31 scores per
// month (0 = not solved), and the crowns: the number of days ever solved. Dates are local.
class DataDaily : public Singleton<DataDaily> {
  public:
    static constexpr int DAYS_IN_LIST = 31;

    int showingMonth = 0;  // the month the daily screen last showed; 0 = none; not stored
    int showingYear = 0;
    int allTimeCrown = 0;
    std::map<std::string, std::vector<int>> cachedScores;

    void Awake() override;

    // "2024_5": the year, "_", the month without a leading zero.
    static std::string GetKeyName(int year, int month);
    // True when the month's list is cached or could be read from storage; a stored text that is
    // not a list of 31 integers counts as none.
    bool CacheMonthData(int year, int month);
    // Creates, stores and caches the month's list of zeros.
    void InitMonthData(int year, int month);

    int GetScore(int year, int month, int day);
    bool Solved(int year, int month, int day);
    int GetCompleteCount(int year, int month);
    // True when the score beats every stored score of the month.
    bool TopScoreInMonth(int year, int month, int score);
    // Records a daily-challenge win on its own date: the first solution of a day earns a crown,
    // and the day's score becomes this score, higher or lower.
    void SetTodayScore(int year, int month, int day, int score);
    void IncreaseAndSaveAllTimeCrown();

  private:
    // The month's list, read or created on first use.
    std::vector<int>& MonthScores(int year, int month);
    void SaveAllTimeCrown();
};
