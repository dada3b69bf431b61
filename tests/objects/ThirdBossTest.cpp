// The third boss: it throws a bomb onto a free middle cell, the bomb counts down over the next boss
// turns and blasts its neighbours on the third; struck, it is knocked away from the attacker and
// explodes on what it meets or flies into the boss.
#include "BossFixture.h"

#include "objects/Obs_boss_3_zhadan.h"

namespace {
constexpr int kBomb = BaseConfigs::MapType_BossWq_SaKaSiJi_ZhaDan;
}

class ThirdBossTest : public BossTest {
protected:
    Obs_boss_3_zhadan* Bomb() const {
        GameObject* obj = Boss()->wq_zhadan.Get();
        return obj ? obj->GetComponent<Obs_boss_3_zhadan>() : nullptr;
    }
    // A bomb thrown by one boss turn, then set down on (`high`, `wide`).
    Obs_boss_3_zhadan* ThrowBombTo(int high, int wide) {
        EXPECT_TRUE(RunBossTurn());
        Obs_boss_3_zhadan* bomb = Bomb();
        if (!bomb) return nullptr;
        cfg.ChangeMapArrayObjs(bomb->high, bomb->wide, BaseConfigs::MapType_Enemy_Pt, Enemy(bomb->high, bomb->wide));
        if (GameObject* standing = cfg.MapObjectAt(high, wide)) standing->SetActive(false);
        bomb->high = high;
        bomb->wide = wide;
        bomb->baseMapItem->InitState(high, wide, kBomb, -10, false);
        bomb->transform()->SetPosition(Vector3(static_cast<float>(wide), cfg.map_allHigh - high, 0));
        cfg.ChangeMapArrayObjs(high, wide, kBomb, bomb->gameObject());
        return bomb;
    }
    // A fresh ordinary enemy for a cell the bomb leaves in the test's set-up.
    GameObject* Enemy(int high, int wide) {
        GameObject* obj = cfg.mapCtrl->CreatItem("SceneObj/5001_1");
        if (auto* enemy = obj->GetComponent<Obs_enemy>())
            enemy->InitState(high, wide, BaseConfigs::MapType_Enemy_Pt, Vector3(wide, cfg.map_allHigh - high, 0), 0);
        return obj;
    }
};

TEST_F(ThirdBossTest, TheThrowLandsOnAFreeMiddleCellKillsTheEnemyThereAndEndsTheTurn) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 40, {"", "#######", "#.bbb.#", "#b.H.b#", "#bbbbb#", "#bbbbb#", ""});
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    ASSERT_TRUE(RunUntil([&] { return Bomb() != nullptr; }, 3));
    Obs_boss_3_zhadan* bomb = Bomb();
    // The only free middle cells: (3, 1), (3, 5), (4, 2), (4, 4).
    const std::array<int, 2> cell{bomb->high, bomb->wide};
    const std::vector<std::array<int, 2>> free{{3, 1}, {3, 5}, {4, 2}, {4, 4}};
    EXPECT_NE(std::find(free.begin(), free.end(), cell), free.end()) << cell[0] << "," << cell[1];
    GameObject* victim = bomb->targetObj.Get();
    ASSERT_NE(victim, nullptr);
    EXPECT_EQ(At(cell[0], cell[1]), kBomb);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    EXPECT_FALSE(victim->activeSelf());
    EXPECT_EQ(At(cell[0], cell[1]), kBomb);
    EXPECT_EQ(bomb->curAtkAniIndex, 1);
    EXPECT_EQ(bomb->curAniName, "skill_1");
    Snapshot("boss_6003_bomb");
}

// Untouched, the bomb counts "skill_2" and "skill_3" on the next two boss turns and blasts its
// eight neighbours on the third; the boss throws again on the turn after.
TEST_F(ThirdBossTest, UntouchedTheBombCountsDownAndBlastsItsNeighbours) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 40, {"", "", "", "", "", "", "...H..."});
    Obs_boss_3_zhadan* bomb = ThrowBombTo(4, 3);
    ASSERT_NE(bomb, nullptr);
    for (int stage : {2, 3}) {
        ASSERT_TRUE(RunBossTurn());
        EXPECT_EQ(bomb->curAtkAniIndex, stage);
        EXPECT_EQ(bomb->curAniName, "skill_" + std::to_string(stage));
        EXPECT_EQ(At(4, 3), kBomb);
    }
    std::vector<GameObject*> around;
    for (int dh = -1; dh <= 1; ++dh)
        for (int dw = -1; dw <= 1; ++dw)
            if (dh || dw) around.push_back(cfg.MapObjectAt(4 + dh, 3 + dw));
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    EXPECT_TRUE(bomb->isDie);
    EXPECT_EQ(Bomb(), nullptr);
    EXPECT_EQ(At(4, 3), 0);
    for (GameObject* obj : around) EXPECT_FALSE(obj && obj->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    ASSERT_TRUE(RunBossTurn());
    EXPECT_NE(Bomb(), nullptr);
}

TEST_F(ThirdBossTest, ABlastReachingTheHeroHurtsItForTheBombsDamage) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 40, {"", "", "", "", "...H...", "", ""});
    Obs_boss_3_zhadan* bomb = ThrowBombTo(4, 4);
    ASSERT_NE(bomb, nullptr);
    const int hp = HeroHp();
    bomb->curAtkAniIndex = Obs_boss_3_zhadan::kBlastStage - 1;
    ASSERT_TRUE(RunBossTurn());
    EXPECT_EQ(HeroHp(), hp - 1);
}

struct KnockCase {
    const char* name;
    int strength;
    int fromHigh;    // the bomb stands in column 3 of this row, struck from the cell below
    int endHigh;     // where it rests afterwards; -1 when it exploded
    int bossDamage;  // what the boss lost
};

class BombKnockTest : public ThirdBossTest, public ::testing::WithParamInterface<KnockCase> {};

// A strike of strength h pushes the bomb max(1, h - 1) cells away from the attacker; it then rests
// unlinked on its new cell. Pushed out of row 1 in front of the boss it flies into it and hurts it
// for h - 1; pushed into an obstacle it explodes where it stands.
TEST_P(BombKnockTest, AStruckBombIsKnockedAwayFromTheAttacker) {
    const KnockCase k = GetParam();
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 40, {"", "...b...", "", "", "", "", "H......"});
    Obs_boss_3_zhadan* bomb = ThrowBombTo(k.fromHigh, 3);
    ASSERT_NE(bomb, nullptr);
    const int bossHp = Boss()->hp;
    cfg.isCanCtrlRole = false;
    bomb->baseMapItem->GetHurt(k.strength, false, 0, 3, k.fromHigh + 1);
    if (k.endHigh >= 0) {
        ASSERT_TRUE(RunUntil([&] { return At(k.endHigh, 3) == kBomb; }, 2));
        EXPECT_EQ(bomb->high, k.endHigh);
        EXPECT_FALSE(bomb->isSelect);
        EXPECT_FALSE(bomb->isDie);
        EXPECT_EQ(At(k.fromHigh, 3) == kBomb, false);
    } else {
        ASSERT_TRUE(RunUntil([&] { return bomb->isDie; }, 5));
    }
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    EXPECT_EQ(Boss()->hp, bossHp - k.bossDamage);
}

INSTANTIATE_TEST_SUITE_P(Strengths, BombKnockTest,
                         ::testing::Values(KnockCase{"One", 1, 5, 4, 0}, KnockCase{"Two", 2, 5, 4, 0},
                                           KnockCase{"Three", 3, 5, 3, 0}, KnockCase{"IntoABox", 3, 3, -1, 0},
                                           KnockCase{"IntoTheBoss", 3, 1, -1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Knocked out of row 1 in front of the boss, the bomb flies into it in an arc that slows to its
// apex and falls on from there at the speed it had: nothing sets a new one at the apex.
TEST_F(ThirdBossTest, ABombFlyingAtTheBossKeepsItsSpeedOverTheApex) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 40, {"", "...b...", "", "", "", "", "H......"});
    Obs_boss_3_zhadan* bomb = ThrowBombTo(1, 3);
    ASSERT_NE(bomb, nullptr);
    cfg.isCanCtrlRole = false;
    bomb->baseMapItem->GetHurt(3, false, 0, 3, 2);
    ASSERT_TRUE(RunUntil([&] { return bomb->isToAtkBoss && bomb->hop.isCanUpdateMove; }, 2));
    std::vector<float> rising;
    float atApex = -1;
    for (int frame = 0; frame < 600 && bomb->hop.isCanUpdateMove && atApex < 0; ++frame) {
        const int phase = bomb->hop.moveIndex;
        Step();
        if (phase == 1 && bomb->hop.moveIndex == 1) rising.push_back(bomb->hop._speed);
        if (phase == 1 && bomb->hop.moveIndex == 2) atApex = bomb->hop._speed;
    }
    ASSERT_GE(atApex, 0) << "the apex was reached";
    ASSERT_FALSE(rising.empty());
    // The apex frame slowed as every rising frame did, by 0.08, or stood at the floor of 0.1.
    const float expected = rising.back() - 0.08f > 0 ? rising.back() - 0.08f : 0.1f;
    EXPECT_NEAR(atApex, expected, 1e-5f);
    ASSERT_TRUE(RunUntil([&] { return bomb->isDie; }, 10));
}

// A bomb blast in the boss's own turn that kills the boss ends that turn only at the end of the
// death sequence, through the boss's death callback.
TEST_F(ThirdBossTest, ABlastThatKillsTheBossInItsTurnEndsTheTurnAfterTheDeathSequence) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 40, {"", "", "", "", "", "", "H......"});
    Obs_boss_3_zhadan* bomb = ThrowBombTo(1, 3);
    ASSERT_NE(bomb, nullptr);
    Boss()->hp = 1;
    bomb->curAtkAniIndex = Obs_boss_3_zhadan::kBlastStage - 1;
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    EXPECT_TRUE(Boss()->IsDead());
    EXPECT_TRUE(static_cast<bool>(Boss()->boosDieCallBack));
    Step(60 * 2);
    EXPECT_FALSE(PlayerMayAct());
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    EXPECT_FALSE(static_cast<bool>(Boss()->boosDieCallBack));
    EXPECT_TRUE(cfg.endPointCtrl->isOpen);
}
