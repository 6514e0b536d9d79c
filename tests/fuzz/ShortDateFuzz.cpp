// A stored date "MM/dd/yyyy": a text that reads is a calendar date written exactly that way.
#include "FuzzInput.h"
#include "engine/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    engine::DateTime date;
    if (!engine::DateTime::ParseShortDate(text, date)) return 0;
    fuzz::Expect(date.month >= 1 && date.month <= 12 && date.day >= 1 &&
                     date.day <= engine::DateTime::DaysInMonth(date.year, date.month),
                 "a calendar date");
    fuzz::Expect(date.ToShortDate() == text, "a date that reads to be written as the same text");
    return 0;
}
