#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A calendar date and time in 100-nanosecond ticks from midnight of 0001-01-01, which also knows
// whether it is a local time, a UTC time or neither (the smallest value is neither).
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
    // A date and time from its parts.
    static DateTime From(int year, int month, int day, int hour, int minute, int second, Kind kind);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime UtcNow();
    static DateTime Now();
    // The local time of a moment given in milliseconds since 1970-01-01 00:00 UTC.
    static DateTime FromUnixMilliseconds(int64_t ms);

    int64_t Ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
    DateTime AddSeconds(double seconds) const;
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Milliseconds since 1970-01-01 00:00 UTC (a local time is converted first).
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

    // ISO 8601: "2024-05-01T12:00:00.5+08:00" for a local time, "...Z" for UTC, no suffix otherwise;
    // the fraction has up to seven digits without trailing zeros and is left out when zero.
    std::string ToIso() const;
    // Reads that form back; a time with an offset or "Z" becomes a local time.
    static std::optional<DateTime> ParseIso(const std::string& text);

    // The difference in ticks.
    int64_t operator-(const DateTime& o) const { return ticks_ - o.ticks_; }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    // The device's offset from UTC, in seconds, at a UTC moment (seconds since 1970).
    static int64_t LocalOffsetAtUtc(int64_t unixSeconds);
    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};
