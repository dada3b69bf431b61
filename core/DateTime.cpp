/*
 * Converts between tick counts, calendar dates, zones, Unix milliseconds and ISO text. From turns
 * a date into a day count and then ticks, while the getters and ToIso divide ticks back into days
 * and a date. Zone changes shift the ticks by the device's offset and set the kind, so ticks are a
 * clock reading in the value's own zone. An Unspecified value counts as UTC in ToLocalTime and
 * ToUnixMilliseconds, but as local in ToUniversalTime.
 */
#include "core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
constexpr int64_t kDaysTo1970 = 719162;  // from 0001-01-01

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day comes last and January and February belong to the
    // year before. 1970-01-01 gives year 1969, era 4, yoe 369, doy 306 and doe 135080, which ends
    // as day 719162.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + kDaysTo1970;
}

struct Civil {
    int year;
    unsigned month, day;
};

// Undoes DaysFromCivil with the same March-based year: day 719162 gives yoe 369, doy 306 and mp
// 10, which is January 1 and carries the year on to 1970.
Civil CivilFromDays(int64_t daysSince0001) {
    int64_t z = daysSince0001 - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Rounds down where plain division rounds toward zero, so moments before 1970 land in the right
// unit: -1 over 10000 is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond, kind);
}

DateTime DateTime::UtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(UnixEpochTicks + ticks, Kind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    return DateTime(UnixEpochTicks + ms * TicksPerMillisecond, Kind::Utc).ToLocalTime();
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, as truncating would lose one when the product falls just under a
    // whole number.
    return AddTicks(static_cast<int64_t>(std::llround(seconds * TicksPerSecond)));
}

int64_t DateTime::LocalOffsetAtUtc(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == Kind::Local) return *this;
    int64_t unix = FloorDiv(ticks_ - UnixEpochTicks, TicksPerSecond);
    return DateTime(ticks_ + LocalOffsetAtUtc(unix) * TicksPerSecond, Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Kind::Utc) return *this;
    int64_t guess = FloorDiv(ticks_ - UnixEpochTicks, TicksPerSecond);
    // The offset depends on the UTC moment, so a first lookup estimates that moment and a second
    // takes the offset there. If a zone moves from +1 to +2 hours at 01:00 UTC, local 01:30 first
    // yields +2, then +1 at 23:30 UTC, and so 00:30 UTC.
    int64_t offset = LocalOffsetAtUtc(guess - LocalOffsetAtUtc(guess));
    return DateTime(ticks_ - offset * TicksPerSecond, Kind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
    DateTime utc = kind_ == Kind::Local ? ToUniversalTime() : *this;
    return FloorDiv(utc.ticks_ - UnixEpochTicks, TicksPerMillisecond);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(ticks_ / TicksPerDay).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(ticks_ / TicksPerDay).day); }

std::string DateTime::ToIso() const {
    Civil c = CivilFromDays(ticks_ / TicksPerDay);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(), Second());
    std::string out = buf;
    if (int64_t fraction = ticks_ % TicksPerSecond) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    if (kind_ == Kind::Utc) return out + "Z";
    if (kind_ == Kind::Local) {
        long long offset = (ticks_ - ToUniversalTime().ticks_) / TicksPerSecond / 60;
        // The sign is printed apart from the hours, since -30 minutes has zero hours and must
        // still read -00:30.
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offset < 0 ? '-' : '+', std::llabs(offset) / 60,
                      std::llabs(offset) % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text) {
    int y, mo, d, h, mi, s, used = 0;
    // Requiring 19 characters read rejects short fields such as a one-digit month, and keeps the
    // substr below in range.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    int64_t ticks = From(y, mo, d, h, mi, s, Kind::Unspecified).ticks_;
    size_t i = 19;
    if (i < text.size() && text[i] == '.') {
        int64_t scale = TicksPerSecond / 10;
        // The first digit is worth 1000000 ticks and the seventh 1; after that scale is 0 and
        // further digits add nothing.
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) ticks += (text[i] - '0') * scale;
    }
    std::string zone = text.substr(i);
    if (zone.empty()) return DateTime(ticks, Kind::Unspecified);
    if (zone == "Z") return DateTime(ticks, Kind::Utc).ToLocalTime();
    int oh, om;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
        std::sscanf(zone.c_str() + 1, "%2d:%2d", &oh, &om) != 2)
        return std::nullopt;
    // The offset is subtracted to reach UTC: 12:00 at +08:00 is 04:00 UTC.
    int64_t offset = (oh * 60 + om) * 60 * TicksPerSecond * (zone[0] == '-' ? -1 : 1);
    return DateTime(ticks - offset, Kind::Utc).ToLocalTime();
}
