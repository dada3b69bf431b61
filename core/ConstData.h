#pragma once

// Goods ids, ticket rules, daily limits, statistics keys and the menus' music volume.
struct ConstData {
    static constexpr int coinId = 1001;
    static constexpr int diamondId = 1015;
    static constexpr const char* numberOfBoxFailId = "numberOfBoxFail";
    static constexpr const char* numberOfSuperBoxFail = "numberOfSuperBoxFail";
    static constexpr const char* nameSetTimes = "nameSetTimes";
    static constexpr int gameTicketId = 1002;
    static constexpr int gameTicketLimit = 30;
    static constexpr int gameTicketLimit_buy = 200;
    static constexpr int gameTicketExpend_level = 5;
    static constexpr int refectionCD_min = 8;
    static constexpr int freeCoinTimes = 3;
    static constexpr int freeDiamondTimes = 3;
    static constexpr int freeTicketTimes = 3;
    static constexpr const char* pvp_1v1_success = "pvp_1v1_success";
    static constexpr const char* pvp_1v1_fail = "pvp_1v1_fail";
    static constexpr const char* pvp_1v1_level = "pvp_1v1_level";
    static constexpr const char* pvp_1v1_star = "pvp_1v1_star";
    // Every menu screen plays its music at this volume.
    static constexpr float menuMusicVolume = 0.6f;
};
