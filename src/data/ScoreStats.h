#pragma once
#include <optional>
#include <string>
#include <vector>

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

    RECORD_MEMBERS(ScoreData, score, moves, time, date)
};

// Today's wins and a seven-day window of daily top scores. The window lives on while every day
// before today in it has a win; otherwise it starts again on today when the store loads.
class ScoreStats : public Singleton<ScoreStats> {
  public:
    static constexpr int WINDOW_DAYS = 7;

    std::vector<ScoreData> scoreDataList;  // every win since the window began, newest first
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
    void SaveScoreDataList();
    void SaveDay7Status();
    void LogLists() const;
};
