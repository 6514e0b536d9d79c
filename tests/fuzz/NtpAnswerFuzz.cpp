// An NTP server's answer: a packet reads as a valid local date and time; a shorter answer does not.
#include "FuzzInput.h"
#include "data/NtpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::DateTime> time = NtpClient::ReadAnswer({data, size});
    fuzz::Expect(time.has_value() == (size >= 48), "a packet, and only a packet, to give a time");
    if (!time) return 0;
    fuzz::Expect(time->month >= 1 && time->month <= 12 && time->day >= 1 &&
                     time->day <= engine::DateTime::DaysInMonth(time->year, time->month),
                 "a calendar date");
    fuzz::Expect(time->hour >= 0 && time->hour < 24 && time->minute >= 0 && time->minute < 60 &&
                     time->second >= 0 && time->second < 60 && time->millisecond >= 0 &&
                     time->millisecond < 1000,
                 "a time of day");
    return 0;
}
