#pragma once
#include <string>

#include "board/BaseConfigs.h"
#include "core/ConstData.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "engine/log/Log.h"
#include "pvp/MatchPanels.h"
#include "pvp/Panel_PVP1V1End.h"
#include "pvp/PvpComponents.h"
#include "pvp/PvpHooks.h"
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

// The match screens from matching to the match end, with no server: a request the screens make
// shows as the network hub's log line for a message it cannot send yet.
class MatchFlowTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        NetworkFrame::SingletonStates::ResetAll();
        ResetMatch();
    }
    void TearDown() override {
        ResetMatch();
        MatchTest::TearDown();
        NetworkFrame::SingletonStates::ResetAll();
    }
    static void ResetMatch() {
        PvpHooks::ResetAll();
        Panel_PVP1V1End::TakeRankBeforeWin();
        BaseConfigs& configs = BaseConfigs::GetInstance();
        configs.isPVP_opponentAI = configs.isPVP_opponentRound = configs.isGameSuccess = false;
        configs.gameType = BaseConfigs::GameType::Default;
        configs.baseRoleList_index = configs.cur_baseRoleList_index = 0;
    }
    // How many times the screens asked to send the message of that class.
    int Sends(const std::string& p_message) const {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.text.find("Send message " + p_message + " ") != std::string::npos ? 1 : 0;
        return n;
    }
    bool IsOpen(DiruRori::UIModule p_module) const { return ui->IsActive(MatchPanels::PathOf(p_module)); }

    LogCapture log;
};
