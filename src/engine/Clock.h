#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A calendar date and time of day (no time zone attached).
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    // Days since 1970-01-01 of the date part.
    std::int64_t DaysSinceEpoch() const;
    // Seconds since 1970-01-01 00:00:00 of this value read as UTC.
    std::int64_t ToEpochSeconds() const;
    static DateTime FromEpochSeconds(std::int64_t seconds, int millisecond = 0);
    static DateTime FromDays(std::int64_t days);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1 = January 1st
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(std::int64_t(days) * 86400); }
    // "MM/dd/yyyy".
    std::string ToShortDate() const;
    // Parses "MM/dd/yyyy"; false on anything else.
    static bool ParseShortDate(const std::string& text, DateTime& out);
    auto operator<=>(const DateTime&) const = default;
};

// The wall clock: current UTC time and the local zone's offset.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual std::int64_t NowUnixMillis() = 0;
    // Local time minus UTC, in seconds, at the given moment.
    virtual int LocalOffsetSeconds(std::int64_t unixSeconds) = 0;
};

// The operating system's clock and time zone.
class SystemClock : public WallClock {
  public:
    std::int64_t NowUnixMillis() override;
    int LocalOffsetSeconds(std::int64_t unixSeconds) override;
};

// A clock for tests: starts at a given moment, follows a monotonic source (such as the headless
// backend's virtual time) and can be moved by hand.
class FakeClock : public WallClock {
  public:
    FakeClock(std::int64_t startUnixSeconds, int localOffsetSeconds, std::function<double()> monotonic = {});
    std::int64_t NowUnixMillis() override;
    int LocalOffsetSeconds(std::int64_t) override { return offset_; }
    void Advance(double seconds) { manual_ += seconds; }
    void AdvanceDays(int days) { Advance(days * 86400.0); }
    void SetNow(std::int64_t unixSeconds);
    void SetLocalOffset(int seconds) { offset_ = seconds; }

  private:
    std::int64_t startMillis_;
    int offset_;
    std::function<double()> monotonic_;
    double base_ = 0;
    double manual_ = 0;
};

// The one injectable source of wall-clock time.
class Clock {
  public:
    static void Set(std::shared_ptr<WallClock> clock);
    static WallClock& Current();
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMillis();
    static DateTime UtcNow();
    static DateTime Now();  // local
    static DateTime ToLocal(std::int64_t unixSeconds);
    // Unix seconds of a local date and time.
    static std::int64_t FromLocal(const DateTime& local);
};

}  // namespace engine
