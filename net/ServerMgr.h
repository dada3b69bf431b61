#pragma once
#include "core/DateTime.h"

// The server clock and the test-server switch that the whole game reads. The clock holds the
// smallest date-time until the first server-time reply sets it; the clock tick then advances it.
// (The HTTP fetcher of the server list and the announcement joins this class with the network hub.)
class ServerMgr {
public:
    static inline DateTime server_time = DateTime::MinValue();
    static inline bool isTestServer = false;
};
