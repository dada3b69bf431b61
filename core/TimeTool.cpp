/*
 * Converts between dates and stamps by counting ticks from a 1970 origin. The overloads without a
 * date read the clock and pass it to those that take one.
 */
#include "core/TimeTool.h"

#include <cmath>

namespace {
int64_t Stamp(int64_t ticks, bool seconds) {
    double unit = seconds ? DateTime::TicksPerSecond : DateTime::TicksPerMillisecond;
    // Under the default rounding mode a half goes to the even neighbour, so 1.5 and 2.5 seconds
    // both give 2.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(ticks) / unit));
}
}  // namespace

int64_t TimeTool::GetTimeStamp(bool bflag) { return GetTimeStamp(bflag, DateTime::UtcNow()); }

int64_t TimeTool::GetTimeStamp(bool bflag, const DateTime& utcNow) {
    return Stamp(utcNow.Ticks() - DateTime::UnixEpochTicks, bflag);
}

int64_t TimeTool::GetTimeToday(bool bflag) { return GetTimeToday(bflag, DateTime::Now()); }

int64_t TimeTool::GetTimeToday(bool bflag, const DateTime& localNow) {
    // timespace is the hour of the origin: with 8, midnight of 1970-01-02 is 16 hours later and
    // gives 57600 seconds.
    DateTime origin = DateTime::From(1970, 1, 1, timespace, 0, 0, DateTime::Kind::Unspecified);
    return Stamp(localNow.Date().Ticks() - origin.Ticks(), bflag);
}

DateTime TimeTool::TimeStampToTime(int64_t p_timeStamp, bool bflag) {
    DateTime start = DateTime(DateTime::UnixEpochTicks, DateTime::Kind::Utc).ToLocalTime();
    return start.AddTicks(p_timeStamp * (bflag ? DateTime::TicksPerSecond : DateTime::TicksPerMillisecond));
}
