// The boss breaker mail (2037) at the start of a boss level: the boss takes 10 before its first
// strike, and a boss it kills opens its door and hands the player the first turn.
#include "BossFixture.h"
#include "EquipmentStock.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_endPoint.h"

class BossEquipmentTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        StockEquipment();
        LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2037, 0, 0};
    }
    void TearDown() override {
        ClearEquipment();
        BossTest::TearDown();
    }
    static int Durability() { return LocalSaveMgr::accountDat->equipmentLibrary[2037].durability; }
};

TEST_F(BossEquipmentTest, TheMailStrikesTheBossForTenBeforeItsFirstStrike) {
    const struct {
        int hp;
        bool killed;
    } cases[] = {{25, false}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        Engine::Reset();
        HeadlessBackend::Init(540, 960);
        Random::InitState(7);
        StockEquipment();
        LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2037, 0, 0};
        MakeBossLevel(BaseConfigs::MapType_Boss_LB, c.hp, {"", "", "", "", "", "", "...H..."});
        StartLevel();
        GameEquipSkill* equip = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (equip = GameEquipSkill::GetInstance()) && equip->cur_EquipID == 2037; }, 20));
        Step(static_cast<int>(3.9f * 60));
        EXPECT_EQ(Boss()->hp, c.hp) << "the show strikes 4 s in";
        Step(12);
        EXPECT_EQ(Boss()->hp, c.hp - 10);
        EXPECT_FALSE(PlayerMayAct());
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20)) << "the player gets the first turn";
        EXPECT_EQ(equip->cur_EquipID, 0);
        EXPECT_EQ(Durability(), 2);
        EXPECT_EQ(Boss()->IsDead(), c.killed);
        EXPECT_EQ(cfg.endPointCtrl->isOpen, c.killed) << "a killed boss leaves its door open";
        EXPECT_FALSE(cfg.isBossLevelStartBossAtk) << "the level-start turn is over";
    }
}

TEST_F(BossEquipmentTest, TheMailDoesNothingOnALevelWithoutABoss) {
    MakeLevel(30, {1, 0, 0, 0, 0, 0});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    EXPECT_EQ(Durability(), 3);
}
