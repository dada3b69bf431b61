// The boss breaker mail (2037) at the start of a boss level: the boss takes 10 before its first
// strike, and a boss it kills opens its door and hands the player the first turn.
#include "BossFixture.h"

#include <algorithm>

#include "EquipmentStock.h"
#include "objects/GameEquipSkill.h"
#include "objects/Obs_boss_1_tentacle.h"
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

// Each striking item hits a tentacle head of 2 hit points for its 1 like any other object: the
// head is left with 1. The sword takes it among the hero's neighbours, the boomerang on the line
// through it, the volley's first arrow and the rifle's bullet as the touched object.
class TentacleStrikeTest : public BossTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BossTest::SetUp();
        StockEquipment();
    }
    void TearDown() override {
        ClearEquipment();
        BossTest::TearDown();
    }
};

TEST_P(TentacleStrikeTest, AHeadOfTwoHitPointsIsStruckDownToOne) {
    const int id = GetParam();
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", ".H....."});
    std::vector<Ref<GameObject>>& slot = Boss()->tentacleList[0];
    ASSERT_EQ(slot.size(), 1u);
    auto* head = slot.front()->GetComponent<Obs_boss_1_tentacle>();
    ASSERT_EQ(head->hp, 2);
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    equip->UseEquip(nullptr, id, false);
    ASSERT_EQ(equip->cur_EquipID, id);
    if (id != 2001) {
        Touch(1, 0, true);
        Release();
    }
    const auto& path = cfg.list_curSelect;
    ASSERT_TRUE(std::any_of(path.begin(), path.end(), [&](const Ref<GameObject>& e) { return e.Get() == head->gameObject(); }))
        << "the head is linked";
    ASSERT_TRUE(equip->UseEquip_ToAtk());
    ASSERT_TRUE(RunUntil([&] { return head->hp != 2; }, 5));
    EXPECT_EQ(head->hp, 1);
    EXPECT_FALSE(head->baseMapItem->isDie);
    EXPECT_EQ(slot.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct() && equip->cur_EquipID == 0; }, 20));
}

INSTANTIATE_TEST_SUITE_P(Items, TentacleStrikeTest, ::testing::Values(2001, 2004, 2010, 2018),
                         [](const auto& info) { return "Item" + std::to_string(info.param); });
