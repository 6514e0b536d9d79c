// The daily deal file "sd": every line the store keeps reads as a deal.
#include "FuzzInput.h"
#include "table/SolvableData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    for (const std::string& line : SolvableData::ReadDailyRounds(fuzz::Text(data, size)))
        fuzz::Expect(CardSolvableRound::FromLine(line, 1, CardSolvableRound::RoundType::daily).has_value(),
                     "a kept daily line to read as a deal");
    return 0;
}
