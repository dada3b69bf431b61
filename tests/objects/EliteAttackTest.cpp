// Each elite kind's attack in the enemy phase and the hand-off of the turn, on small boards.
#include "ObjectBoardFixture.h"

#include "board/MapCtrl.h"
#include "core/EffAni_frame.h"
#include "objects/Obs_Elite_LongRangeWeapon.h"

namespace {
using Cfg = BaseConfigs;
using Colour = BaseConfigs::PtEnemyType;

// Row 1 holds a gunner that shoots right and locks on the wall at (1, 4): its attack ends 3 s
// after its line walk. Acting after another elite, it shows that elite handed the turn on once:
// a second hand-off would settle the board while the gunner still shoots.
const char* const kWitnessRow = "G...#..";
}  // namespace

class EliteAttackTest : public ObjectBoardTest {
protected:
    Obs_enemy_elite* witness = nullptr;
    void StartWithWitness(std::vector<std::string> rows) {
        rows[0] = kWitnessRow;
        StartBoard(rows);
        witness = Elite(1, 0);
    }
    // The witness acted to its end before the board handed the turn back.
    void ExpectWitnessDone() { EXPECT_FALSE(witness->IsAnger()); }
    GameObject* Make(int high, int wide, int mapType) {
        GameObject* obj = MakeElite(high, wide, mapType);
        Step(60);
        return obj;
    }
};

// The melee kinds strike the hero once for 1 and hand the turn on only after both the hurt and the
// end of the strike's animation.
TEST_F(EliteAttackTest, MeleeKindsStrikeTheHeroOnceAndHandTheTurnOnOnce) {
    for (char kind : {'A', 'B', 'X'}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        StartWithWitness({"", ".......", ".......", ".......", ".......", std::string("...") + kind + "...", "...H..."});
        Obs_enemy_elite* elite = Elite(6, 3);
        ASSERT_NE(elite, nullptr);
        const int hp = cfg.baseRole->hp;
        cfg.list_doAtk.clear();
        elite->DetectionDoAtk();
        EXPECT_TRUE(elite->isCanAtk);
        ASSERT_TRUE(RunEnemyPhase({elite->gameObject(), witness->gameObject()}));
        ExpectWitnessDone();
        EXPECT_EQ(cfg.baseRole->hp, hp - 1);
        EXPECT_EQ(cfg.MapObjectAt(6, 3), elite->gameObject());
    }
}

// The lance enters and hits its first cell, turns at the wall behind it, and tells its lancer,
// which calms down for one roll.
TEST_F(EliteAttackTest, ALanceTurnsAtAWallAndItsLancerCalmsDown) {
    StartWithWitness({"", ".......", "r.#....", ".......", ".......", ".......", "...H..."});
    FillEmpty();
    Obs_enemy_elite* lancer = Elite(3, 0);
    bool died = false;
    ASSERT_TRUE(RunEnemyPhase({lancer->gameObject(), witness->gameObject()}, {},
                              WatchRecycled(cfg.MapObjectAt(3, 1), died)));
    ExpectWitnessDone();
    EXPECT_TRUE(died) << "the enemy in the lance's first cell died";
    EXPECT_EQ(cfg.mapArray[3][2], Cfg::MapType_Wall) << "the wall stands";
    EXPECT_EQ(cfg.MapObjectAt(3, 0), lancer->gameObject());
    EXPECT_FALSE(lancer->IsAnger());
}

// The gunner shoots every empty or enemy cell of its line, locks on the first box, which loses one
// hit point, and fires harmless bullets at it for the rest of the walk; it ends 3 s later.
TEST_F(EliteAttackTest, AGunnerLocksTheFirstBoxAndEndsThreeSecondsAfterItsWalk) {
    StartBoard({"G..b...", ".......", ".......", ".......", ".......", ".......", "...H..."});
    FillEmpty();
    Obs_enemy_elite* gunner = Elite(1, 0);
    GameObject* victim = cfg.MapObjectAt(1, 1);
    Obs_box* box = At<Obs_box>(1, 3);
    bool died = false;
    auto watch = WatchRecycled(victim, died);
    int frames = 0;
    cfg.isCanCtrlRole = false;
    cfg.list_doAtk = {gunner->gameObject()};
    cfg.list_enemyMoveList.clear();
    cfg.mapCtrl->DetectionOtherAtk();
    Step();
    while (!PlayerMayAct() && frames < 20 * 60) {
        Step();
        watch();
        ++frames;
    }
    ASSERT_TRUE(PlayerMayAct());
    EXPECT_TRUE(died);
    EXPECT_EQ(box->hp, 4) << "only the first bullet at the locked box hurts";
    EXPECT_GT(frames, 3 * 60) << "the attack ends 3 s after the walk";
    EXPECT_FALSE(gunner->IsAnger());
}

// A summoner with no ordinary enemy in reach only ends its turn and stays calm through the next
// three anger rolls; with one in reach a hatchling lands on it.
TEST_F(EliteAttackTest, ASummonerWithoutTargetRestsThreeRollsAndOneWithATargetSummons) {
    StartBoard({".##M##.", "..###..", "...#...", ".......", ".......", ".......", "...H..."});
    Obs_enemy_elite* summoner = Elite(1, 3);
    ASSERT_TRUE(RunEnemyPhase({summoner->gameObject()}));
    BaseMapItem* cell = Cell(1, 3);
    for (int roll = 0; roll < 3; ++roll) {
        cell->DoAnger(true);
        EXPECT_FALSE(cell->isAnger) << "roll " << roll;
    }
    cell->DoAnger(true);
    EXPECT_TRUE(cell->isAnger);

    for (int w : {2, 4}) {
        cfg.ChangeMapArrayObjs(1, w, 0, nullptr);
        cfg.ChangeMapArrayObjs(2, w, 0, nullptr);
    }
    FillEmpty();
    ASSERT_TRUE(RunEnemyPhase({summoner->gameObject()}));
    int hatchlings = 0;
    for (const auto& offset : summoner->canAtkIndexArr) {
        const int h = 1 + offset[0];
        const int w = 3 + offset[1];
        hatchlings += cfg.IsInsideBoard(h, w) && cfg.mapArray[h][w] == Cfg::MapType_Enemy_VRNQS;
    }
    EXPECT_EQ(hatchlings, 1);
}

// The egg loses a hit point on each angry turn and hatches on the third, without a kill counted.
TEST_F(EliteAttackTest, AnEggHatchesOnItsThirdAngryTurn) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    GameObject* egg = Make(3, 3, Cfg::MapType_Enemy_LHQ);
    auto* elite = egg->GetComponent<Obs_enemy_elite>();
    EXPECT_EQ(elite->hp, 3);
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(RunEnemyPhase({egg}));
        if (turn < 3) {
            EXPECT_EQ(elite->hp, 3 - turn);
        }
    }
    EXPECT_EQ(cfg.mapArray[3][3], Cfg::MapType_Enemy_VRNQS);
    EXPECT_NE(cfg.MapObjectAt(3, 3), egg);
    EXPECT_FALSE(egg->activeSelf());
    EXPECT_EQ(Tally(Cfg::MapType_Enemy_LHQ), 0);
}

// A jumper strikes the hero and, with every cell around the hero blocked, jumps back home.
TEST_F(EliteAttackTest, AJumperWithNoFreeCellAroundTheHeroReturnsHome) {
    StartBoard({".......", ".......", ".......", ".......", "...C...", "..###..", ".##H##."});
    Obs_enemy_elite* jumper = Elite(5, 3);
    const int hp = cfg.baseRole->hp;
    jumper->DetectionDoAtk();
    ASSERT_TRUE(jumper->isCanAtk);
    ASSERT_TRUE(RunEnemyPhase({jumper->gameObject()}));
    EXPECT_EQ(cfg.baseRole->hp, hp - 1);
    EXPECT_EQ(jumper->high, 5);
    EXPECT_EQ(jumper->wide, 3);
    EXPECT_EQ(cfg.MapObjectAt(5, 3), jumper->gameObject());
    EXPECT_FALSE(jumper->IsAnger());
}

// The ring walker walks once around itself, striking everything around (the hero once), and ends
// in its own cell.
TEST_F(EliteAttackTest, ARingWalkerStrikesAllAroundAndEndsAtHome) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    FillEmpty();
    GameObject* walker = Make(6, 3, Cfg::MapType_Enemy_BF);
    const int hp = cfg.baseRole->hp;
    bool died = false;
    ASSERT_TRUE(RunEnemyPhase({walker}, {}, WatchRecycled(cfg.MapObjectAt(5, 3), died)));
    EXPECT_EQ(cfg.baseRole->hp, hp - 1);
    EXPECT_TRUE(died);
    EXPECT_EQ(cfg.MapObjectAt(6, 3), walker);
}

// An elite made during the level skips its first chance to attack.
TEST_F(EliteAttackTest, AnEliteMadeDuringTheLevelSkipsItsFirstAttack) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    GameObject* obj = cfg.mapCtrl->CreatItem("SceneObj/4001");
    auto* champion = obj->GetComponent<Obs_enemy_elite>();
    champion->InitState(6, 3, Cfg::MapType_Enemy_VRNDZ, Vector3(3, 2, 0), true, true, Colour::Default);
    Step(60);
    EXPECT_EQ(cfg.MapObjectAt(6, 3), obj);
    const int hp = cfg.baseRole->hp;
    ASSERT_TRUE(RunEnemyPhase({obj}));
    EXPECT_EQ(cfg.baseRole->hp, hp);
    EXPECT_FALSE(champion->isNeedCreat);
    ASSERT_TRUE(RunEnemyPhase({obj}));
    EXPECT_EQ(cfg.baseRole->hp, hp - 1);
}

// A bullet flies 0.06 s a cell and hits what stands in its target cell on arrival; a lance flying
// along an empty row hits everything it enters, turns at the edge and flies back to its lancer.
TEST_F(EliteAttackTest, BulletsTakeTheirTimeByDistanceAndALanceComesBackFromTheEdge) {
    StartBoard({".......", ".......", "r......", ".......", ".......", ".......", "...H..."});
    for (int cells : {1, 6}) {
        SCOPED_TRACE(cells);
        GameObject* bullet = Pool::GetInstance()->Creat(Pool::SceneObj("4011_bullet"), Vector3(),
                                                        cfg.MapOthers->transform());
        ASSERT_NE(bullet, nullptr);
        bullet->transform()->SetPosition(Vector3(0, cfg.map_allHigh - 5 + 0.5f, 0));
        GameObject* target = cfg.MapObjectAt(5, cells);
        bool died = false;
        auto watch = WatchRecycled(target, died);
        bullet->GetComponent<Obs_Elite_LongRangeWeapon>()->InitState_Bullet(1, Cfg::MapType_Enemy_HDJJS, 5, 0, 5,
                                                                             cells);
        int frames = 0;
        while (bullet->activeSelf() && frames < 120) {
            Step();
            watch();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, 0.06f * cells, 2.0f / 60.0f);
        EXPECT_TRUE(died);
    }
    // Six cells out, one back per 0.2 s: the lancer's turn ends after about 2.4 s.
    Obs_enemy_elite* lancer = Elite(3, 0);
    int killed = 0;
    std::vector<std::function<void()>> watches;
    std::vector<std::unique_ptr<bool>> flags;
    for (int w = 1; w < 7; ++w) {
        flags.push_back(std::make_unique<bool>(false));
        watches.push_back(WatchRecycled(cfg.MapObjectAt(3, w), *flags.back()));
    }
    int frames = 0;
    ASSERT_TRUE(RunEnemyPhase({lancer->gameObject()}, {}, [&] {
        for (auto& watch : watches) watch();
        ++frames;
    }));
    for (const auto& flag : flags) killed += *flag;
    EXPECT_EQ(killed, 6) << "every cell of the row was entered and hit";
    EXPECT_GT(frames, static_cast<int>(2.2f * 60));
}
