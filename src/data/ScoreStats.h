#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/Records.h"

// One won game's figures on its local date ("yyyy-M-d").
struct ScoreData {
    int score = 0;
    int moves = 0;
    int time = 0;  // seconds
    std::string date;

    // "ScoreData date = 2024-5-7, score = 800", for logs.
    std::string ToString() const;
    // Score, moves and time not negative.
    void CheckRange(RecordCheck& check);

    RECORD_MEMBERS(ScoreData, score, moves, time, date)
};

// Today's wins and a seven-day window of daily top scores. The window lives on while every day
// before today in it has a win; otherwise it starts again on today when the store loads.
// The screens read only today's wins from the list (the best, a row per win, the shortest time),
// so a win written keeps just those: today's TODAY_WINS_KEPT best and its fastest.
class ScoreStats : public Singleton<ScoreStats> {
  public:
    static constexpr int WINDOW_DAYS = 7;
    static constexpr size_t TODAY_WINS_KEPT = 10;

    std::vector<ScoreData> scoreDataList;  // today's wins, newest first; a list stored by an older
                                           // version may hold older ones until the next win
    std::vector<ScoreData> day7Status;     // one record per date of the window, oldest first

    void Awake() override { InitData(); }
    void InitData();

    // Today's local date as "yyyy-M-d".
    static std::string Today();
    // Records a win today.
    void SetTodayScore(int score, int moves, int time);
    // Today's wins, highest score first.
    std::vector<ScoreData> GetTodayTopScore() const;
    // The window's days, highest score first.
    std::vector<ScoreData> Get7DaysTopScore() const;
    std::optional<ScoreData> GetTodayHighScore() const;
    const std::vector<ScoreData>& Get7DaysStatus() const { return day7Status; }
    // Starts a new window on today with no wins.
    void ResetData();

  private:
    // Whether the stored window still runs: it holds today and a win on every day before it.
    bool WindowHolds() const;
    // Drops from scoreDataList what the screens do not read.
    void TrimScoreDataList();
    void SaveScoreDataList();
    void SaveDay7Status();
    void LogLists() const;
};
