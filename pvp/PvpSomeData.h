#pragma once
#include <string>

// A player's match card: cosmetics, name and record.
struct PvpSomeData {
    int cardBg = 0;
    int pathIcon = 0;
    int headIcon = 0;
    int headBg = 0;
    std::string playerName;
    int successNumber = 0;
    int failNumber = 0;
};
