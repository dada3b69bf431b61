#pragma once
#include "core/DateTime.h"

// What the whole game knows of its server: the server clock and the test-server switch. The clock
// holds the smallest date-time until the first server-time reply sets it; the clock tick then
// advances it. The network side writes both (ServerMgr names them too); the core only reads them.
class ServerState {
public:
    static inline DateTime server_time = DateTime::MinValue();
    static inline bool isTestServer = false;
};
