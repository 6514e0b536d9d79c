// The deal catalogue "Levels/levels": every entry the store keeps reads as a deal of its band.
#include "FuzzInput.h"
#include "table/SolvableData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    for (const auto& [band, items] : SolvableData::ReadCatalogue(fuzz::Text(data, size)))
        for (const LevelItem& item : items) {
            fuzz::Expect(item.lv == band, "an entry to be filed under its own band");
            fuzz::Expect(CardSolvableRound::FromLine(item.data, item.id, CardSolvableRound::RoundType::normal)
                             .has_value(),
                         "a kept catalogue entry to read as a deal");
        }
    return 0;
}
