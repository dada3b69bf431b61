#pragma once
#include <cstdint>

#include "core/DateTime.h"

// Conversions between dates and time stamps since 1970.
class TimeTool {
public:
    static inline int timespace = 8;

    // Seconds (true) or milliseconds since 1970-01-01 00:00 UTC, rounded half to even.
    static int64_t GetTimeStamp(bool bflag);
    static int64_t GetTimeStamp(bool bflag, const DateTime& utcNow);
    // Today's local midnight counted from 1970-01-01 08:00 on the same wall clock.
    static int64_t GetTimeToday(bool bflag);
    static int64_t GetTimeToday(bool bflag, const DateTime& localNow);
    // 1970-01-01 00:00 UTC as a local time plus the stamp in seconds (true) or milliseconds.
    static DateTime TimeStampToTime(int64_t p_timeStamp, bool bflag);
};
