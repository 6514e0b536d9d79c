#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "table/CardSolvableRound.h"

// One entry of the deal catalogue.
struct LevelItem {
    int id = 0;
    std::string data;  // the deal line
    float lv = 0;      // the difficulty band
};

// The store of prepared deals: one daily deal per day of the year, and the catalogue of normal
// deals by difficulty band, chosen from the player's difficulty points and wins. Both files are
// read when the store is created; lines that do not describe a valid deal are left out.
class SolvableData : public Singleton<SolvableData> {
  public:
    static constexpr int kExcludedRoundId = 5822;

    std::vector<std::string> dailyRoundList;
    std::map<float, std::vector<LevelItem>> roundList;
    std::vector<int> lastTenRound;

    void Awake() override;

    // The deal of the given day of the year (1 to 366), wrapping past the last line; none
    // without daily deals.
    std::optional<CardSolvableRound> GetDailyRound(int dayIndex) const;
    // A normal deal from the band the player's difficulty points and wins select; none when the
    // catalogue has no deal for it.
    std::optional<CardSolvableRound> GetRoundByDp();

    // The daily deals of the daily file's text, one line a day: blank lines are skipped, lines that
    // are not a playable deal left out (logged).
    static std::vector<std::string> ReadDailyRounds(const std::string& text);
    // The catalogue's deals by band from its JSON text: entries that are not a playable deal with an
    // int id and a float band are left out (logged); text that is not a JSON object within the depth
    // limit gives none (logged).
    static std::map<float, std::vector<LevelItem>> ReadCatalogue(const std::string& text);

  private:
    void LoadDailyRounds();
    void LoadCatalogue();
    // The deals the band key offers: the key's band, else band 0; band 1.1 joins band 1 from
    // 11 wins on.
    std::vector<const LevelItem*> Candidates(float key, int w) const;
};
