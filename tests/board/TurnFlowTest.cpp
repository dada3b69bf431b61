/*
 * Calls the board's turn rules one by one instead of playing a level: enemy anger, goal counters
 * and the door, level rows, run reset, the start of a turn and the end of a walk. A test sets up
 * the few objects it needs, then reads the outcome from cfg. That state lasts from call to call,
 * so the order inside a test matters.
 */
#include "BoardFixture.h"
#include "level/GameUICtrl.h"

namespace {
// Counts the end of a level instead of showing it. lastSuccess starts true, so a false can only
// come from a ShowGameEnd call.
class RecordingUI : public GameUICtrl {
public:
    int gameEnds = 0;
    bool lastSuccess = true;
    void ShowGameEnd(bool _isSuccess) override {
        ++gameEnds;
        lastSuccess = _isSuccess;
    }
};
}  // namespace

class TurnFlowTest : public BoardTest {};

TEST_F(TurnFlowTest, AngerCountFollowsTheSixOdds) {
    struct Case {
        std::vector<float> odds;
        int roll;
        int count;
    };
    // The odds are summed from index 0 and compared in thousandths: with 0.5 for one and 0.5 for
    // two, roll 499 gives 1 and 500 gives 2. A roll past the sum, as 400 against 0.3, angers
    // nobody.
    const Case cases[] = {
        {{0, 0.5f, 0.5f, 0, 0, 0}, 0, 1},   {{0, 0.5f, 0.5f, 0, 0, 0}, 499, 1}, {{0, 0.5f, 0.5f, 0, 0, 0}, 500, 2},
        {{0, 0.5f, 0.5f, 0, 0, 0}, 999, 2}, {{0.2f, 0.3f, 0, 0, 0, 0}, 100, 0}, {{0, 0.3f, 0, 0, 0, 0}, 400, 0},
        {{0, 0, 0, 0, 0, 1}, 0, 5},         {{0, 1}, 999, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(BaseConfigs::AngerCountForRoll(c.odds, c.roll), c.count);
    }
}

TEST_F(TurnFlowTest, OpenDoorAngersFourThenFiveAndLeavesNoCalmEnemy) {
    auto* door = Place<Obs_endPoint>(0, 3, BaseConfigs::MapType_EndPoint);
    door->Open();
    for (int w = 0; w < 7; ++w) Enemy(1, w, Colour::Red);
    cfg.DetectionEnemyAnger();
    EXPECT_EQ(cfg.list_doAnger.size(), 4u);
    cfg.list_doAnger.clear();
    cfg.DetectionEnemyAnger();
    EXPECT_EQ(cfg.list_doAnger.size(), 3u);  // five asked, three calm ones left
    for (int w = 0; w < 7; ++w) EXPECT_TRUE(cfg.mapObjects[1][w]->GetComponent<BaseMapItem>()->isAnger);
    // The number asked for grows by one a call, 4 to 5 to 6, even when too few calm enemies were
    // left.
    EXPECT_EQ(cfg.openDoor_roundAngerNumber, 6);
}

TEST_F(TurnFlowTest, SkippedRollReArmsTheEnemyPhase) {
    Place<Obs_endPoint>(0, 3, BaseConfigs::MapType_EndPoint)->Open();
    Enemy(1, 0, Colour::Red);
    // With the flag down the call angers nobody, despite the open door and a calm enemy; it only
    // raises the flag again.
    cfg.isCanEnmeyAngerAtk = false;
    cfg.DetectionEnemyAnger();
    EXPECT_TRUE(cfg.isCanEnmeyAngerAtk);
    EXPECT_TRUE(cfg.list_doAnger.empty());
}

TEST_F(TurnFlowTest, GoalCountersAddOrKeepTheLongestAndOpenTheDoor) {
    auto* door = Place<Obs_endPoint>(0, 3, BaseConfigs::MapType_EndPoint);
    cfg.ApplyLevelRow(-1, {{-1}}, {{1, 3}}, {{-1}});
    // With false a counter keeps its largest value, so 5 after 8 leaves 8; with true amounts add
    // up, 2 + 1 reaching the goal of 3. Key 7 is not the goal, so its 8 leaves the door shut.
    cfg.AddGameSuccessNumber(7, 8, false);
    cfg.AddGameSuccessNumber(7, 5, false);
    EXPECT_EQ(cfg.dic_curSuccessNumber[7], 8);
    cfg.AddGameSuccessNumber(1, 2, true);
    cfg.DoDetectionEndPointOpen();
    EXPECT_FALSE(door->isOpen);
    cfg.AddGameSuccessNumber(1, 1, true);
    cfg.DoDetectionEndPointOpen();
    EXPECT_TRUE(door->isOpen);
    EXPECT_TRUE(cfg.gameMuBiao[0]);
}

TEST_F(TurnFlowTest, LevelRowGivesGoalsBossAndSpawnRows) {
    struct Case {
        std::vector<std::vector<int>> basic, sp;
        int key, target, spKey, spTarget;
    };
    // A goal is either {key, target} in one row, or a row whose second number is the key, followed
    // by a row with the target: {2, 5001}, {20} gives 5001 and 20. A special goal of -1 gets the
    // target 100000.
    const Case cases[] = {
        {{{1, 30}}, {{-1}}, 1, 30, -1, 100000},
        {{{2, 5001}, {20}}, {{6, 4}}, 5001, 20, 6, 4},
        {{{1, 10}}, {{3, 4001}, {2}}, 1, 10, 4001, 2},
    };
    for (const Case& c : cases) {
        cfg.ApplyLevelRow(-1, {{-1, 0, 0, 0}}, c.basic, c.sp);
        EXPECT_EQ(cfg.curSuccessKey, c.key);
        EXPECT_EQ(cfg.levelSuccessNumber, c.target);
        EXPECT_EQ(cfg.curSp_taskKey, c.spKey);
        EXPECT_EQ(cfg.levelSuccessNumber_sp_task, c.spTarget);
        EXPECT_EQ(cfg.dic_curSuccessNumber.count(c.key), 1u);
        EXPECT_FALSE(cfg.isLevelHaveBoss);
        EXPECT_TRUE(cfg.list_enemtEliteCanNeedCreat.empty());
    }
    cfg.ApplyLevelRow(6001, {{4001, 3, 10, 1}, {4002, 1, 0, 2}, {4003, 2, 0, 1}}, {{1, 30}}, {{-1}});
    EXPECT_TRUE(cfg.isLevelHaveBoss);
    EXPECT_TRUE(cfg.isBossLevelStartBossAtk);
    EXPECT_EQ(cfg.list_enemtEliteCanNeedCreat.size(), 3u);
}

TEST_F(TurnFlowTest, RunResetMapsLevelsAndUndoHints) {
    struct Case {
        int level, played;
        bool hints;
    };
    const Case cases[] = {{35, 1, true}, {1005, 1005, true}, {10, 10, true}, {11, 11, false}, {2000, 2000, false}};
    for (const Case& c : cases) {
        cfg.ResetRun(c.level, BaseConfigs::GameType::LevelMode);
        EXPECT_EQ(cfg.curGameLevel, c.played);
        EXPECT_EQ(cfg.isCanShowChooseTipsBack_Reset, c.hints);
    }
    // -1 keeps the current level, so the 2000 comes from the last case above.
    cfg.ResetRun(-1, BaseConfigs::GameType::LevelMode);
    EXPECT_EQ(cfg.curGameLevel, 2000);
    cfg.isPVP_opponentAI = true;
    cfg.ResetRun(10001, BaseConfigs::GameType::PVP_PWS_1V1);
    EXPECT_TRUE(cfg.isPVP_opponentAI);
    EXPECT_EQ(cfg.map_allHigh, 11);
    EXPECT_EQ(BaseConfigs::Sec_to_ms(59), "00:59");
    EXPECT_EQ(BaseConfigs::Sec_to_ms(60), "01:00");
    // 3725 s is 1 h 2 min 5 s; the hour is dropped.
    EXPECT_EQ(BaseConfigs::Sec_to_ms(3725), "02:05");
}

TEST_F(TurnFlowTest, DeadHeroAtTurnStartLosesTheLevel) {
    GameObject* screen = GameObject::Create("UIGame");
    auto* ui = screen->AddComponent<RecordingUI>();
    cfg.gameUICtrl = ui;
    cfg.NextStepStart();
    EXPECT_EQ(ui->gameEnds, 0);
    EXPECT_TRUE(cfg.isCanCtrlRole);
    EXPECT_FALSE(cfg.isCanConsume_gameTicketExpend_level);
    hero->baseMapItem->isDie = true;
    cfg.NextStepStart();
    EXPECT_EQ(ui->gameEnds, 1);
    EXPECT_FALSE(ui->lastSuccess);
}

TEST_F(TurnFlowTest, WalkEndEmptiesStruckCellsAndEnemyPhaseEndsWithoutActors) {
    Obs_enemy* red = Enemy(4, 3, Colour::Red);
    Link(red);
    cfg.RoleAtkEndClearSelect();
    EXPECT_EQ(cfg.mapArray[4][3], 0);
    EXPECT_FALSE(cfg.mapObjects[4][3]);
    cfg.RoleAtkCallBack();  // no board: nothing created, nobody acts, the turn settles
    EXPECT_TRUE(cfg.list_curSelect.empty());
    EXPECT_EQ(cfg.lastSelectType, 0);
}
