// Every record the game stores as JSON text, the first byte choosing the record type: a record
// that reads is written as text that reads back to the same text.
#include <array>

#include "FuzzInput.h"
#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "data/FirebaseUserData.h"
#include "data/ScoreStats.h"
#include "data/Stats.h"
#include "data/TotalStats.h"
#include "engine/Records.h"
#include "kit/RateController.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/Move.h"

namespace {

template <class T>
void ReadRecord(const std::string& text) {
    const std::optional<T> record = engine::RecordFromText<T>("fuzz", text);
    if (!record) return;
    const std::string written = engine::RecordToText(*record);
    const std::optional<T> again = engine::RecordFromText<T>("fuzz", written);
    fuzz::Expect(again && engine::RecordToText(*again) == written, "a written record to read back the same");
}

constexpr std::array kReaders{
    &ReadRecord<CardSlot::CardSlotData>,
    &ReadRecord<CardBase::CardData>,
    &ReadRecord<std::vector<Move>>,
    &ReadRecord<Stats::StatsData>,
    &ReadRecord<std::vector<ScoreData>>,
    &ReadRecord<TotalStats::Stats>,
    &ReadRecord<DataStatistics::DataStatisticsSave>,
    &ReadRecord<DataMagicWand::MagicWandSaver>,
    &ReadRecord<FirebaseUserData::FirebaseSave>,
    &ReadRecord<VantorSDK::RateCtrlSaveDate>,
    &ReadRecord<int>,
    &ReadRecord<std::vector<int>>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size == 0) return 0;
    kReaders[data[0] % kReaders.size()](fuzz::Text(data + 1, size - 1));
    return 0;
}
