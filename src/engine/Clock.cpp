/*
 * Converts between calendar dates and counts of days or seconds since 1970, and tells the current
 * time through one replaceable WallClock. The static Clock functions read milliseconds from the
 * installed clock, add its zone offset where local time is wanted, and split the sum into fields
 * with DateTime::FromEpochSeconds. The installed clock sits in a mutex-guarded slot that starts
 * out holding a SystemClock. A DateTime carries no zone, so callers must keep track of whether its
 * fields are UTC or local.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>

namespace engine {

namespace {
// Civil-date conversions on the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count towards the previous year, so a leap day is the last day of the
    // counted year and shifts no later month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // March is month 0 here. April is month 1 and gives (153 + 2) / 5 = 31, the days of March
    // before it.
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + std::int64_t(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999 and so year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(std::int64_t(yoe) + era * 400 + (m <= 2));
}

// Rounds towards minus infinity, where plain division rounds towards zero: FloorDiv(-1, 1000) is
// -1, not 0. Times before 1970 depend on this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::mutex clockMutex;
// Callers must hold clockMutex while they use the returned reference to the slot.
std::shared_ptr<WallClock>& ClockSlot() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

std::int64_t DateTime::DaysSinceEpoch() const {
    return DaysFromCivil(year, month, day);
}

std::int64_t DateTime::ToEpochSeconds() const {
    return DaysSinceEpoch() * 86400 + hour * 3600 + minute * 60 + second;
}

// Flooring the day keeps the rest within 0 to 86399: -1 second gives day -1 and rest 86399, which
// is 1969-12-31 23:59:59. The millisecond is stored as given, without a carry.
DateTime DateTime::FromEpochSeconds(std::int64_t seconds, int millisecond) {
    std::int64_t days = FloorDiv(seconds, 86400);
    std::int64_t rest = seconds - days * 86400;
    DateTime t = FromDays(days);
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    t.millisecond = millisecond;
    return t;
}

DateTime DateTime::FromDays(std::int64_t days) {
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    return t;
}

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

int DateTime::DayOfWeek() const {
    std::int64_t d = DaysSinceEpoch();
    // The remainder can be as low as -6, so 7 is added before the last modulo. Day -1 gives (-1 +
    // 7 + 4) % 7 = 3, a Wednesday.
    return int(((d % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

int DateTime::DayOfYear() const {
    return int(DaysSinceEpoch() - DaysFromCivil(year, 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return FromEpochSeconds(ToEpochSeconds() + seconds, millisecond);
}

std::string DateTime::ToShortDate() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", month, day, year);
    return buf;
}

// Checks the shape first, so number() meets digits only. out is written only on success, and its
// time of day is then midnight.
bool DateTime::ParseShortDate(const std::string& text, DateTime& out) {
    static constexpr std::string_view kShape = "00/00/0000";
    if (text.size() != kShape.size()) return false;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
    }
    auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int m = number(0, 2), d = number(3, 2), y = number(6, 4);
    // The day limit depends on the year: 02/29/2024 passes and 02/29/2023 fails.
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
    out = DateTime{y, m, d};
    return true;
}

std::int64_t SystemClock::NowUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t t = std::time_t(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff);
}

FakeClock::FakeClock(std::int64_t startUnixSeconds, int localOffsetSeconds, std::function<double()> monotonic)
    : startMillis_(startUnixSeconds * 1000), offset_(localOffsetSeconds), monotonic_(std::move(monotonic)) {
    if (monotonic_) base_ = monotonic_();
}

std::int64_t FakeClock::NowUnixMillis() {
    // Both parts are in seconds. With a start of 1000, no monotonic source and Advance(1.5), the
    // result is 1000000 + 1500 milliseconds.
    double elapsed = manual_ + (monotonic_ ? monotonic_() - base_ : 0);
    return startMillis_ + std::int64_t(elapsed * 1000);
}

// Clears the manual advance and takes a new base, so time counts on from exactly the given second.
void FakeClock::SetNow(std::int64_t unixSeconds) {
    startMillis_ = unixSeconds * 1000;
    manual_ = 0;
    if (monotonic_) base_ = monotonic_();
}

void Clock::Set(std::shared_ptr<WallClock> clock) {
    std::lock_guard lock(clockMutex);
    // A null pointer puts a new SystemClock back, so the slot is never empty.
    ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

WallClock& Clock::Current() {
    std::lock_guard lock(clockMutex);
    return *ClockSlot();
}

std::int64_t Clock::UnixMillis() {
    return Current().NowUnixMillis();
}
std::int64_t Clock::UnixSeconds() {
    return FloorDiv(UnixMillis(), 1000);
}

DateTime Clock::UtcNow() {
    std::int64_t ms = UnixMillis();
    // The milliseconds are what remains above the floored second, so they stay within 0 to 999: -1
    // ms splits into second -1 and 999 ms.
    return DateTime::FromEpochSeconds(FloorDiv(ms, 1000), int(ms - FloorDiv(ms, 1000) * 1000));
}

DateTime Clock::Now() {
    std::int64_t ms = UnixMillis();
    std::int64_t s = FloorDiv(ms, 1000);
    return DateTime::FromEpochSeconds(s + Current().LocalOffsetSeconds(s), int(ms - s * 1000));
}

DateTime Clock::ToLocal(std::int64_t unixSeconds) {
    return DateTime::FromEpochSeconds(unixSeconds + Current().LocalOffsetSeconds(unixSeconds));
}

// The offset depends on the UTC moment being sought, so it is looked up twice, the second time at
// a closer estimate. Suppose the offset is 3600 before UTC second 10000 and 7200 from then on.
// Local second 13000 first gives 13000 - 7200 = 5800; the offset there is 3600, so the result is
// 9400, and 9400 + 3600 is 13000 again.
std::int64_t Clock::FromLocal(const DateTime& local) {
    std::int64_t guess = local.ToEpochSeconds();
    std::int64_t utc = guess - Current().LocalOffsetSeconds(guess);
    return guess - Current().LocalOffsetSeconds(utc);
}

}  // namespace engine
