#pragma once
#include "core/ConstData.h"
#include "pvp/PvpComponents.h"
#include "tests/menus/MenuFixture.h"

// The menu fixture with the match screens' components registered.
class MatchTest : public MenuTest {
protected:
    void SetUp() override {
        PvpComponents::Registered();
        MenuTest::SetUp();
    }
    static void SetCounters(int p_dan, int p_stars, int p_wins, int p_losses) {
        LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_level, p_dan);
        LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_star, p_stars);
        LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_success, p_wins);
        LocalSaveMgr::SetNumberOfStatistics(ConstData::pvp_1v1_fail, p_losses);
    }
};
