/*
 * Keeps the wand count and the fetches of the current period in one record. Init comes before the
 * other methods, since it replaces the whole record. Fetch joins the steps: it ends an expired
 * period, counts the fetch, stamps the time and adds the wands.
 */
#include "data/DataMagicWand.h"

#include <algorithm>

#include "data/GameSaveData.h"
#include "data/Saturating.h"
#include "engine/Messenger.h"
#include "services/Utils.h"

namespace {
constexpr int kPeriodSeconds = 86400;
}

void DataMagicWand::MagicWandSaver::CheckRange(RecordCheck& check) {
    check.NotNegative("count", count);
    check.NotNegative("fetchTimesToday", fetchTimesToday);
    check.NotNegative("lastFetchTime", lastFetchTime);
}

void DataMagicWand::Init() {
    std::optional<MagicWandSaver> stored = GameSaveData::Instance()->Load<MagicWandSaver>(SAVE_KEY);
    dataSave = stored.value_or(MagicWandSaver{});
    if (!stored) Save();
    Check();
}

void DataMagicWand::Check() {
    if (dataSave.lastFetchTime <= 0) return;
    int elapsed = VantorGame::Utils::GetUnixTime() - dataSave.lastFetchTime;
    // The period runs from 1 to 86400 seconds after the last fetch; at 86401, or at 0 or less
    // after the clock was set back, the counter restarts.
    if (elapsed >= 1 && elapsed <= kPeriodSeconds) return;
    dataSave.fetchTimesToday = 0;
    Save();
}

int DataMagicWand::GetTimes() const {
    return std::max(0, MAX_TIMES - dataSave.fetchTimesToday);
}

void DataMagicWand::UpdateCount(int num) {
    dataSave.count = std::max(0, SaturatingAdd(dataSave.count, num));
    Save();
    // Sends num as asked for, even when the floor cut it: count 3 and num -5 leave 0 wands but
    // post -5.
    engine::Messenger::Broadcast<int>(MAGIC_WAND_COUNT_UPDATED, num);
}

void DataMagicWand::UpdateFetchTime() {
    dataSave.lastFetchTime = VantorGame::Utils::GetUnixTime();
    Save();
}

void DataMagicWand::Fetch(int num) {
    // Must precede the new stamp, since it measures from the previous fetch.
    Check();
    SaturatingIncrement(dataSave.fetchTimesToday);
    UpdateFetchTime();
    UpdateCount(num);
}

void DataMagicWand::Save() {
    GameSaveData::Instance()->Save(SAVE_KEY, dataSave);
}
