// The elites' set-up, hit points and planning of the enemy phase, on small boards.
#include "ObjectBoardFixture.h"

#include "engine/render2d/SpriteRenderer.h"

namespace {
using Cfg = BaseConfigs;
using Colour = BaseConfigs::PtEnemyType;

std::string DigitSprite(GameObject* digit) {
    auto* sprite = digit ? digit->GetComponent<SpriteRenderer>() : nullptr;
    return sprite && sprite->sprite ? sprite->sprite->name : "";
}
}  // namespace

using EliteTest = ObjectBoardTest;

// Each kind's hit points from the table (the lancer's from its direction's entry), its colour,
// direction or facing, and its anger at the level start.
TEST_F(EliteTest, EachKindStartsWithItsHitPointsColourAndAnger) {
    StartBoard({"A.B.C.l", ".......", "r.M.d.g", ".......", "G.J.X..", ".......", "...H..."});
    const struct {
        int high, wide, mapType, hp;
        Colour colour;
        bool angry;
    } cases[] = {
        {1, 2, 4002, 4, Colour::Green, true},   {1, 4, 4003, 3, Colour::Blue, true},
        {3, 2, 4008, 5, Colour::Blue, true},    {5, 0, 4011, 3, Colour::Yellow, true},
        {5, 2, 4011, 3, Colour::Blue, true},    {5, 4, 4014, 12, Colour::Yellow, true},
        {3, 4, 4004, 4, Colour::Blue, false},   // a lance pointing down starts calm
        {3, 6, 4011, 3, Colour::Red, true},
    };
    for (const auto& c : cases) {
        Obs_enemy_elite* elite = Elite(c.high, c.wide);
        ASSERT_NE(elite, nullptr) << c.high << "," << c.wide;
        EXPECT_EQ(cfg.mapArray[c.high][c.wide], c.mapType) << c.high << "," << c.wide;
        EXPECT_EQ(elite->hp, c.hp) << c.mapType;
        EXPECT_EQ(elite->enemyType, c.colour) << c.mapType;
        EXPECT_EQ(elite->IsAnger(), c.angry) << c.mapType;
        EXPECT_EQ(DigitSprite(elite->spr_hp_1.Get()), "number_" + std::to_string(c.hp % 10)) << c.mapType;
        EXPECT_EQ(elite->spr_hp_2->activeSelf(), c.hp > 9) << c.mapType;
    }
    EXPECT_EQ(DigitSprite(Elite(5, 4)->spr_hp_2.Get()), "number_1");
    // The champion takes a colour of the level; the two side lances alternate their anger.
    Obs_enemy_elite* champion = Elite(1, 0);
    EXPECT_GE(static_cast<int>(champion->enemyType), 1);
    EXPECT_LE(static_cast<int>(champion->enemyType), 5);
    EXPECT_EQ(cfg.first_vrndz.Get(), champion->gameObject());
    EXPECT_NE(Elite(1, 6)->IsAnger(), Elite(3, 0)->IsAnger());
}

// Damage below the hit points leaves the elite standing with fewer digits; the last point kills
// it, counts it under its map type and queues its drops.
TEST_F(EliteTest, HitsCountDownTheDigitsAndTheLastKillsAndDrops) {
    StartBoard({".......", ".......", "...X...", "...B...", ".......", ".......", "...H..."});
    Obs_enemy_elite* charger = Elite(3, 3);
    Cell(3, 3)->GetHurt(3, true, Cfg::MapType_Player, 3, 5);
    EXPECT_EQ(charger->hp, 9);
    EXPECT_FALSE(charger->spr_hp_2->activeSelf()) << "at 9 the tens digit goes";
    EXPECT_EQ(DigitSprite(charger->spr_hp_1.Get()), "number_9");
    Obs_enemy_elite* walker = Elite(4, 3);
    Cell(4, 3)->GetHurt(4, true, Cfg::MapType_Player, 3, 5);
    EXPECT_EQ(cfg.mapArray[4][3], 0) << "a hit that clears the cell empties it";
    EXPECT_EQ(Tally(4002), 1);
    EXPECT_EQ(cfg.list_needCreatObjID, std::vector<int>{5029});
    EXPECT_FALSE(walker->gameObject()->activeSelf()) << "back in the pool";
}

// Linking spends the elite's hit points plus one of the path's attack value; unlinking gives
// them back; a hit on an unlinked elite leaves the attack value alone.
TEST_F(EliteTest, LinkingSpendsItsHitPointsOfTheAttackValue) {
    StartBoard({".......", ".......", ".......", ".......", ".......", "...B...", "...H..."});
    Obs_enemy_elite* walker = Elite(6, 3);
    walker->SelectThis(true);
    EXPECT_EQ(cfg.reduceAtk, -5);
    walker->RelieveSelectThis(false);
    EXPECT_EQ(cfg.reduceAtk, 0);
    Cell(6, 3)->GetHurt(1, false, Cfg::MapType_Enemy_BF, 3, 6);
    EXPECT_EQ(cfg.reduceAtk, 0);
    EXPECT_EQ(walker->hp, 3);
}

// Planning: the straight step, the diagonal when it is blocked, then the neighbour scan; each
// plan reserves its cell, so two elites never plan the same one.
TEST_F(EliteTest, PlannedStepsFollowTheCandidateOrderAndReserveTheirCells) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    FillEmpty();
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> walls;  // cells to wall off first
        std::array<int, 2> from;
        std::array<int, 2> planned;
    } cases[] = {
        {"same column: one row down", {}, {3, 3}, {4, 3}},
        {"diagonal towards the hero", {}, {3, 1}, {4, 2}},
        {"blocked straight step: the diagonal, column to the left", {{4, 3, 0}}, {3, 3}, {4, 2}},
        {"blocked diagonal: the first free neighbour, up-left", {{4, 2, 0}, {4, 3, 0}, {3, 2, 0}}, {3, 1}, {2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::array<int, 2>> changed;
        for (const auto& w : c.walls) {
            changed.push_back({w[0], w[1]});
            cfg.mapArray[w[0]][w[1]] = Cfg::MapType_Wall;
        }
        // A bare walker on the cell: only its planning is exercised.
        GameObject* go = GameObject::Create("walker");
        auto* elite = go->AddComponent<Obs_enemy_elite>();
        elite->high = c.from[0];
        elite->wide = c.from[1];
        elite->mapType = Cfg::MapType_Enemy_KJHD;
        const int before = cfg.mapArray[c.from[0]][c.from[1]];
        cfg.mapArray[c.from[0]][c.from[1]] = Cfg::MapType_Enemy_KJHD;
        ASSERT_TRUE(elite->MoveToRole(cfg.baseRole->high, cfg.baseRole->wide));
        EXPECT_EQ(elite->MTR_t_high(), c.planned[0]);
        EXPECT_EQ(elite->MTR_t_wide(), c.planned[1]);
        EXPECT_EQ(cfg.mapArray[c.planned[0]][c.planned[1]], Cfg::MapType_Enemy_KJHD) << "reserved";
        cfg.mapArray[c.planned[0]][c.planned[1]] = Cfg::MapType_Enemy_Pt;
        cfg.mapArray[c.from[0]][c.from[1]] = before;
        for (const auto& w : changed) cfg.mapArray[w[0]][w[1]] = Cfg::MapType_Enemy_Pt;
        GameObject::Destroy(go);
    }
}

TEST_F(EliteTest, TwoWalkersSideBySideNeverPlanTheSameCellAndABoxedInOneStays) {
    StartBoard({".......", ".......", ".......", "..B.B..", ".......", ".......", "...H..."});
    FillEmpty();
    cfg.list_enemyMoveList.clear();
    Elite(4, 2)->DetectionDoAtk();
    Elite(4, 4)->DetectionDoAtk();
    EXPECT_EQ(cfg.list_enemyMoveList.size(), 2u);
    const std::array<int, 2> a{Elite(4, 2)->MTR_t_high(), Elite(4, 2)->MTR_t_wide()};
    const std::array<int, 2> b{Elite(4, 4)->MTR_t_high(), Elite(4, 4)->MTR_t_wide()};
    EXPECT_EQ(a, (std::array<int, 2>{5, 3}));
    EXPECT_NE(a, b);
    EXPECT_EQ(b, (std::array<int, 2>{3, 3})) << "diagonal taken: the scan's first free cell, farther away";

    // Walled in on all sides (and row 0 above): no step is planned.
    for (int dh = 0; dh <= 1; ++dh)
        for (int dw = -1; dw <= 1; ++dw)
            if (dh || dw) cfg.mapArray[1 + dh][3 + dw] = Cfg::MapType_Wall;
    Obs_enemy_elite* boxed = Elite(4, 2);
    boxed->high = 1;
    boxed->wide = 3;
    cfg.mapArray[1][3] = Cfg::MapType_Enemy_KJHD;
    EXPECT_FALSE(boxed->MoveToRole(cfg.baseRole->high, cfg.baseRole->wide));
    EXPECT_EQ(boxed->MTR_t_high(), Obs_enemy_elite::kNone);
}

// A walker steps one cell towards the hero in the enemy phase and hands the turn on; an ordinary
// enemy in the cell dies, counted for nothing.
TEST_F(EliteTest, AWalkerStepsIntoItsPlannedCellAndTheTurnGoesOn) {
    StartBoard({".......", ".......", "...B...", ".......", ".......", ".......", "...H..."});
    FillEmpty();
    Obs_enemy_elite* walker = Elite(3, 3);
    GameObject* victim = cfg.MapObjectAt(4, 3);
    ASSERT_NE(victim, nullptr);
    cfg.list_enemyMoveList.clear();
    walker->DetectionDoAtk();
    ASSERT_EQ(cfg.list_enemyMoveList.size(), 1u);
    const int killsBefore = Kills();
    bool died = false;
    ASSERT_TRUE(RunEnemyPhase({}, {walker->gameObject()}, WatchRecycled(victim, died)));
    EXPECT_EQ(walker->high, 4);
    EXPECT_EQ(cfg.mapArray[4][3], Cfg::MapType_Enemy_KJHD);
    EXPECT_EQ(cfg.MapObjectAt(4, 3), walker->gameObject());
    EXPECT_TRUE(died);
    EXPECT_EQ(Kills(), killsBefore);
    EXPECT_EQ(cfg.mapArray[3][3], Cfg::MapType_Enemy_Pt) << "the old cell was refilled";
}
