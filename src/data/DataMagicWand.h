#pragma once
#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/Records.h"
#include "services/MessageDefine.h"

// The player's magic wands and the wands still to be fetched by video. The fetch period is a
// rolling 24 hours from the last fetch. Every change is stored at once.
class DataMagicWand : public Singleton<DataMagicWand> {
  public:
    struct MagicWandSaver {
        int count = 5;
        int fetchTimesToday = 0;
        int lastFetchTime = 0;  // Unix seconds; 0 = never
        // Not negative.
        void CheckRange(RecordCheck& check);
        RECORD_MEMBERS(MagicWandSaver, count, fetchTimesToday, lastFetchTime)
    };

    static constexpr int MAX_TIMES = 10;
    static constexpr const char* SAVE_KEY = "magicWand";
    static constexpr const char* MAGIC_WAND_COUNT_UPDATED = MessageDefine::MAGIC_WAND_COUNT_UPDATED;
    static constexpr const char* AFTER_FETCH_MAGIC_WAND = MessageDefine::AFTER_FETCH_MAGIC_WAND;

    MagicWandSaver dataSave;

    // Loads the record (a new one when there is none or it is unreadable), then Check().
    void Init();
    // Ends the fetch period once more than a day has passed since the last fetch, or when the
    // clock stands at or before it.
    void Check();
    int GetCount() const { return dataSave.count; }
    int GetTimes() const;
    // Adds num wands (never below none) and posts MAGIC_WAND_COUNT_UPDATED with num.
    void UpdateCount(int num);
    void UpdateFetchTime();
    // A fetch by video of num wands.
    void Fetch(int num);

  private:
    void Save();
};
