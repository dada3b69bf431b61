// The first boss: tentacles grow from their four roots in slot order, bite the hero they face or
// grow toward it, and die back by the three kill cases; a hit boss warns two columns and raises
// fourteen spikes there on its next turn.
#include "BossFixture.h"

#include "core/Pool.h"
#include "objects/Obs_boss_1_jianci.h"
#include "objects/Obs_boss_1_tentacle.h"

namespace {
constexpr int kTentacle = BaseConfigs::MapType_BossWq_Tentacle_1;
}

class FirstBossTest : public BossTest {
protected:
    Obs_boss_1_tentacle* Segment(int high, int wide) const {
        GameObject* obj = cfg.MapObjectAt(high, wide);
        return obj && At(high, wide) == kTentacle ? obj->GetComponent<Obs_boss_1_tentacle>() : nullptr;
    }
    std::vector<Ref<GameObject>>& Slot(int index) { return Boss()->tentacleList[index]; }
    Obs_boss_1_tentacle* Head(int index) {
        auto& slot = Slot(index);
        return slot.empty() ? nullptr : slot.front()->GetComponent<Obs_boss_1_tentacle>();
    }
};

// Level start: the slots act 1.2 s apart; a root cell holding a box keeps its slot empty.
TEST_F(FirstBossTest, LevelStartGrowsAHeadOnEachFreeRootInSlotOrder) {
    MakeBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {".b.....", "", "", "", "", "", "...H..."});
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return cfg.isBossLevelStartBossAtk && At(1, 0) == kTentacle; }, 20));
    EXPECT_NE(At(1, 5), kTentacle);
    ASSERT_TRUE(RunUntil([&] { return At(1, 5) == kTentacle; }, 3));
    EXPECT_NE(At(1, 6), kTentacle);
    ASSERT_TRUE(RunUntil([&] { return At(1, 6) == kTentacle; }, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 5));
    EXPECT_EQ(At(1, 1), BaseConfigs::MapType_Box);
    EXPECT_TRUE(Slot(1).empty());
    for (int slot : {0, 2, 3}) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(Slot(slot).size(), 1u);
        EXPECT_EQ(Head(slot)->cur_direction, "d");
        EXPECT_EQ(Head(slot)->hp, 2);
        EXPECT_TRUE(Head(slot)->IsCanGetHW());
    }
    EXPECT_TRUE(Boss()->danger_unit_jianciHWList.empty());
}

// A head facing down bites the hero below it; a hero beside it is not bitten, the head grows.
TEST_F(FirstBossTest, AHeadBitesTheHeroInFrontOfItAndGrowsTowardOneBesideIt) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", "H......", "", "", "", "", ""});
    const int hp = HeroHp();
    Head(0)->DoAtk(true);
    EXPECT_TRUE(Head(0)->isDoAtk);
    EXPECT_EQ(HeroHp(), hp - 1);
    EXPECT_EQ(Slot(0).size(), 1u);
    // Slot 1's head at (1, 1) has the hero to its lower left: it grows toward it, down first.
    Head(1)->DoAtk(true);
    EXPECT_FALSE(Head(1)->isDoAtk);
    EXPECT_EQ(HeroHp(), hp - 1);
    ASSERT_EQ(Slot(1).size(), 2u);
    EXPECT_EQ(Head(1)->high, 2);
    EXPECT_EQ(Head(1)->wide, 1);
    EXPECT_EQ(At(1, 1), kTentacle);
    EXPECT_EQ(At(2, 1), kTentacle);
    auto* body = Slot(1)[1]->GetComponent<Obs_boss_1_tentacle>();
    EXPECT_EQ(body->m_index, 1);
    EXPECT_EQ(body->cur_direction, "d");
}

// A hero level with the head sends it up first; row 0 is never entered, so it grows toward the
// hero along the row and turns that way.
TEST_F(FirstBossTest, AHeroLevelWithTheHeadTurnsItsGrowthSideways) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"...H..."});
    Head(1)->DoAtk(true);
    EXPECT_EQ(Head(1)->high, 1);
    EXPECT_EQ(Head(1)->wide, 2);
    EXPECT_EQ(Head(1)->cur_direction, "r");
    EXPECT_EQ(Slot(1)[1]->GetComponent<Obs_boss_1_tentacle>()->cur_direction, "d");
    EXPECT_EQ(At(1, 1), kTentacle);
    EXPECT_EQ(At(1, 2), kTentacle);
}

// The hero's walk strikes a segment for 2; after a lone head dies the hero stands on its cell.
TEST_F(FirstBossTest, TheHeroStrikesALoneHeadAndTakesItsCell) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", "", "H......"});
    ASSERT_EQ(Slot(0).size(), 1u);
    // Two enemies of one colour pay the head's 2 hit points: (2, 0), then (2, 1), then the head.
    for (const auto& [h, w] : {std::pair{2, 0}, std::pair{2, 1}})
        cfg.MapObjectAt(h, w)->GetComponent<Obs_enemy>()->enemyType = BaseConfigs::PtEnemyType::Red;
    ASSERT_TRUE(LinkAndAttack({{2, 0}, {2, 1}, {1, 0}}));
    EXPECT_TRUE(Slot(0).empty());
    EXPECT_EQ(cfg.baseRole->high, 1);
    EXPECT_EQ(cfg.baseRole->wide, 0);
    EXPECT_EQ(At(1, 0), BaseConfigs::MapType_Player);
}

// A path through a body segment and then its head: striking the segment pulls the head back onto
// the root's cell, and the walk does not strike the head where it went. The tentacle keeps its
// head with 2 hit points; the hero stops on the cell the head was linked on.
TEST_F(FirstBossTest, AHeadLinkedAfterItsBodyIsNotStruckWhereItPulledBackTo) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", "", "", "", "", "", "H......"});
    Head(0)->DoAtk(true);
    Head(0)->DoAtk(true);
    ASSERT_EQ(Slot(0).size(), 3u);
    ASSERT_EQ(Head(0)->high, 3);
    ASSERT_EQ(Segment(2, 0)->m_index, 1);
    // Five enemies of one colour up column 1 pay for the segment (2) and then the head (2).
    const std::vector<std::array<int, 2>> path = {{6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {2, 0}, {3, 0}};
    for (size_t i = 0; i < 5; ++i)
        cfg.MapObjectAt(path[i][0], path[i][1])->GetComponent<Obs_enemy>()->enemyType = BaseConfigs::PtEnemyType::Red;
    ASSERT_TRUE(LinkAndAttack(path, 40));
    ASSERT_EQ(Slot(0).size(), 1u);
    EXPECT_EQ(Head(0)->high, 1);
    EXPECT_EQ(Head(0)->hp, 2);
    EXPECT_FALSE(Head(0)->baseMapItem->isDie);
    EXPECT_EQ(At(1, 0), kTentacle);
    EXPECT_EQ(cfg.MapObjectAt(1, 0), Head(0)->gameObject());
    EXPECT_EQ(cfg.baseRole->high, 3);
    EXPECT_EQ(cfg.baseRole->wide, 0);
    EXPECT_EQ(At(3, 0), BaseConfigs::MapType_Player);
}

struct KillCase {
    const char* name;
    int growths;      // steps the head of slot 0 grows down from its root
    int killed;       // m_index of the segment struck
    size_t leftSize;  // segments left in the slot
    int headHigh;     // where the head stands afterwards (-1: no tentacle)
};

class TentacleKillTest : public FirstBossTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TentacleKillTest, AKilledSegmentTakesTheSegmentsToTheHeadWithItAndTheHeadPullsBack) {
    const KillCase k = GetParam();
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", "", "", "", "", "", "H......"});
    for (int i = 0; i < k.growths; ++i) Head(0)->DoAtk(true);
    ASSERT_EQ(Slot(0).size(), static_cast<size_t>(k.growths + 1));
    Obs_boss_1_tentacle* target = nullptr;
    for (auto& entry : Slot(0))
        if (auto* s = entry->GetComponent<Obs_boss_1_tentacle>(); s->m_index == k.killed) target = s;
    ASSERT_NE(target, nullptr);
    target->baseMapItem->GetHurt(2, true, BaseConfigs::MapType_Player, 1, 1);
    EXPECT_FALSE(Boss()->tentacleCanAtk[0]);
    ASSERT_EQ(Slot(0).size(), k.leftSize);
    for (int r = 1; r <= k.growths + 1; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(At(r, 0) == kTentacle, r == k.headHigh);
    }
    if (k.leftSize == 0) return;
    EXPECT_EQ(Head(0)->high, k.headHigh);
    EXPECT_EQ(Head(0)->hp, 2);
    EXPECT_EQ(Head(0)->m_index, 0);
    EXPECT_FALSE(Head(0)->baseMapItem->isDie);
}

INSTANTIATE_TEST_SUITE_P(KillCases, TentacleKillTest,
                         ::testing::Values(KillCase{"HeadOfTwo", 1, 0, 1, 1}, KillCase{"RootOfThree", 2, 2, 0, -1},
                                           KillCase{"MiddleOfThree", 2, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slot whose segment died skips one boss turn and acts on the next.
TEST_F(FirstBossTest, ASlotWithADeadSegmentSkipsOneTurn) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", "", "", "", "", "", "H......"});
    Head(0)->baseMapItem->GetHurt(2, true, BaseConfigs::MapType_Player, 1, 1);
    ASSERT_TRUE(Slot(0).empty());
    ASSERT_TRUE(RunBossTurn());
    EXPECT_TRUE(Slot(0).empty());
    EXPECT_TRUE(Boss()->tentacleCanAtk[0]);
    ASSERT_TRUE(RunBossTurn());
    EXPECT_EQ(Slot(0).size(), 1u);
}

// Hit before two boss turns: the first shows the 14-cell warning over two neighbouring columns,
// the second raises the spikes row by row, each striking its cell for 2, and ends once they are
// all back in the pool.
TEST_F(FirstBossTest, AHitBossWarnsTwoColumnsThenItsSpikesStrikeThere) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"...H..."});
    Boss()->isCanCounter = true;
    ASSERT_TRUE(RunBossTurn());
    const auto warned = Boss()->danger_unit_jianciHWList;
    ASSERT_EQ(warned.size(), 14u);
    ASSERT_EQ(Boss()->danger_unit_jianciList.size(), 14u);
    const int first = warned[0][1];
    ASSERT_TRUE(first == 1 || first == 4);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(warned[i][0], i / 2 + 1);
        EXPECT_EQ(warned[i][1], first + i % 2);
    }
    EXPECT_TRUE(Boss()->jianciList.empty());
    // Put the hero in a warned cell of row 7 and a box in another.
    auto* hero = cfg.baseRole.Get();
    cfg.ChangeMapArrayObjs(hero->high, hero->wide, 0, nullptr);
    hero->high = 7;
    hero->wide = first;
    cfg.ChangeMapArrayObjs(7, first, BaseConfigs::MapType_Player, hero->gameObject());
    hero->baseMapItem->InitState(7, first, BaseConfigs::MapType_Player, -10, false);
    const int hp = HeroHp();
    Boss()->isCanCounter = true;
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    EXPECT_FALSE(Boss()->isCanCounter);
    ASSERT_TRUE(RunUntil([&] { return Boss()->jianciList.size() == 2; }, 8));
    ASSERT_TRUE(RunUntil([&] { return Boss()->jianciList.size() == 14; }, 4));
    EXPECT_TRUE(Boss()->danger_unit_jianciHWList.empty());
    Step(20);
    Snapshot("boss_6001_spikes");
    ASSERT_TRUE(RunUntil([&] { return Boss()->jianciList.empty(); }, 5));
    EXPECT_EQ(HeroHp(), hp - Obs_boss_1_jianci::kHurt);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
}

// The withdrawal and the turn's end follow the last spike standing: one gone before it struck
// cannot hang the turn.
TEST_F(FirstBossTest, ASpikeGoneBeforeItStrikesDoesNotHangTheTurn) {
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"...H..."});
    Boss()->isCanCounter = true;
    ASSERT_TRUE(RunBossTurn());
    ASSERT_EQ(Boss()->danger_unit_jianciHWList.size(), 14u);
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    ASSERT_TRUE(RunUntil([&] { return Boss()->jianciList.size() == 14; }, 10));
    GameObject* last = Boss()->jianciList.back().Get();
    ASSERT_FALSE(last->GetComponent<Obs_boss_1_jianci>()->hasStruck);
    Pool::GetInstance()->Recovery(last);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    EXPECT_TRUE(Boss()->jianciList.empty());
}
