// The second boss: its hands lay weapons on enemies of the board's edges, fire them on the next
// turn, and, when the boss was hit, slam ordinary enemies into elites.
#include "BossFixture.h"

#include "objects/Obs_Elite_LongRangeWeapon.h"
#include "objects/Obs_boss_2_hand.h"

namespace {
constexpr int kWeapon = BaseConfigs::MapType_Boss_LB_Hand;
const std::vector<std::string> kOpen = {"", "", "", "...H...", "", "", ""};
// Boxes over rows 1 and 7 between the corners / over columns 0 and 6 from row 2 to row 6.
const std::vector<std::string> kRowsBoxed = {".bbbbb.", "", "", "...H...", "", "", ".bbbbb."};
const std::vector<std::string> kColumnsBoxed = {"", "b.....b", "b.....b", "b..H..b", "b.....b", "b.....b", ""};
const std::vector<std::string> kAllBoxed = {".bbbbb.", "b.....b", "b.....b", "b..H..b", "b.....b", "b.....b",
                                            ".bbbbb."};
}  // namespace

class SecondBossTest : public BossTest {
protected:
    Obs_boss_2_hand* Hand(int i) const { return Boss()->list_boss_2_hand[i].Get(); }
    GameObject* Weapon(int i) const { return Hand(i)->handWeapon.Get(); }
    int Count(int mapType) const {
        int n = 0;
        for (const auto& row : cfg.mapArray)
            for (int t : row) n += t == mapType;
        return n;
    }
};

struct LayCase {
    const char* name;
    std::vector<std::string> layout;
    bool left, right;
};

class HandLayTest : public SecondBossTest, public ::testing::WithParamInterface<LayCase> {};

// The left hand lays on an enemy of row 1 or 7 (columns 1-5), the right on one of column 0 or 6
// (rows 2-6); each weapon points into the board.
TEST_P(HandLayTest, HandsLayWeaponsOnTheEdgesPointingIntoTheBoard) {
    const LayCase k = GetParam();
    StartBossLevel(BaseConfigs::MapType_Boss_LB, 36, k.layout);
    ASSERT_EQ(Boss()->list_boss_2_hand.size(), 2u);
    cfg.isCanCtrlRole = false;
    const bool started = Boss()->DoAtk();
    EXPECT_EQ(started, k.left || k.right);
    if (!started) cfg.DoDetectionGameEnd();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    EXPECT_EQ(Weapon(0) != nullptr, k.left);
    EXPECT_EQ(Weapon(1) != nullptr, k.right);
    EXPECT_EQ(Count(kWeapon), int(k.left) + int(k.right));
    for (int i = 0; i < 2; ++i) {
        Obs_boss_2_hand* hand = Hand(i);
        EXPECT_LT(Vector3::Distance(hand->transform()->position(), hand->startPos), 1e-3f);
        GameObject* weapon = Weapon(i);
        if (!weapon) continue;
        EXPECT_EQ(At(hand->high, hand->wide), kWeapon);
        EXPECT_EQ(cfg.MapObjectAt(hand->high, hand->wide), weapon);
        // Up from row 7, down from row 1, right from column 0, left from column 6.
        std::string expected = "boss_2_hand_lr(Clone)";
        std::array<int, 2> step{0, hand->wide == 0 ? 1 : -1};
        if (hand->high == 7) expected = "boss_2_hand_u(Clone)", step = {-1, 0};
        else if (hand->high == 1) expected = "boss_2_hand_d(Clone)", step = {1, 0};
        EXPECT_EQ(weapon->name, expected);
        auto* flying = weapon->GetComponent<Obs_Elite_LongRangeWeapon>();
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(flying->highChange, step[0]);
        EXPECT_EQ(flying->wideChange, step[1]);
        EXPECT_EQ(flying->masterMapType, kWeapon);
        if (i == 0) {
            EXPECT_TRUE(hand->high == 1 || hand->high == 7);
        } else {
            EXPECT_TRUE(hand->wide == 0 || hand->wide == 6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HandLayTest,
                         ::testing::Values(LayCase{"Open", kOpen, true, true},
                                           LayCase{"RowsBoxed", kRowsBoxed, false, true},
                                           LayCase{"ColumnsBoxed", kColumnsBoxed, true, false},
                                           LayCase{"AllBoxed", kAllBoxed, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Laid weapons are fired on the next turn even when the boss was hit; the turn ends 3.5 s later
// and the hit is forgotten with it, so no counter-attack follows.
TEST_F(SecondBossTest, LaidWeaponsFireOnTheNextTurnBeforeAnyCounterAttack) {
    StartBossLevel(BaseConfigs::MapType_Boss_LB, 36, kOpen);
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    // The hands over their cells, mid-slam.
    Step(static_cast<int>(60 * (Obs_boss_2_hand::kMoveTime + Obs_boss_2_hand::kSlamDelay)) + 5);
    Snapshot("boss_6002_hands");
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    ASSERT_NE(Weapon(0), nullptr);
    ASSERT_NE(Weapon(1), nullptr);
    Snapshot("boss_6002_weapons");
    Boss()->isCanCounter = true;
    cfg.isCanCtrlRole = false;
    ASSERT_TRUE(Boss()->DoAtk());
    Step(60 * 3);
    EXPECT_FALSE(PlayerMayAct());
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 5));
    EXPECT_EQ(Weapon(0), nullptr);
    EXPECT_EQ(Weapon(1), nullptr);
    EXPECT_EQ(Count(kWeapon), 0);
    EXPECT_FALSE(Boss()->isCanCounter);
    EXPECT_EQ(Count(BaseConfigs::MapType_Enemy_VRNQS), 0);
}

struct CounterCase {
    const char* name;
    std::vector<std::string> layout;
    int turned;
};

class HandCounterTest : public SecondBossTest, public ::testing::WithParamInterface<CounterCase> {};

// Hit since its last turn, the boss has its hands slam up to two ordinary enemies into elites; the
// turn ends once, when the first hand is back.
TEST_P(HandCounterTest, AHitBossSlamsOrdinaryEnemiesIntoElites) {
    const CounterCase k = GetParam();
    StartBossLevel(BaseConfigs::MapType_Boss_LB, 36, k.layout);
    Boss()->isCanCounter = true;
    cfg.isCanCtrlRole = false;
    const bool started = Boss()->DoAtk();
    EXPECT_EQ(started, k.turned > 0);
    EXPECT_FALSE(Boss()->isCanCounter);
    if (!started) cfg.DoDetectionGameEnd();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    EXPECT_EQ(Count(BaseConfigs::MapType_Enemy_VRNQS), k.turned);
    EXPECT_FALSE(Boss()->isCanDoAtkEnd);
    EXPECT_EQ(Count(kWeapon), 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, HandCounterTest,
                         ::testing::Values(CounterCase{"Many", kOpen, 2},
                                           CounterCase{"One", {"bbbbbbb", "bbbbbbb", "bbb.bbb", "bbbHbbb", "bbbbbbb",
                                                               "bbbbbbb", "bbbbbbb"}, 1},
                                           CounterCase{"None", {"bbbbbbb", "bbbbbbb", "bbbbbbb", "bbbHbbb", "bbbbbbb",
                                                                "bbbbbbb", "bbbbbbb"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
