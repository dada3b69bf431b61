// The swords and guns that strike by themselves: the whirl blade's ring of swords, the
// boomerang's lines and throws, and what every item that skips the link rule may take.
#include "EquipmentFixture.h"
#include "objects/Equipment_2004.h"
#include "objects/Obj_TxJian.h"

namespace {
struct Spot {
    int high, wide;
    bool operator==(const Spot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Spot& c) { return out << "(" << c.high << "," << c.wide << ")"; }

std::vector<Spot> CellsOf(const std::vector<Ref<GameObject>>& objects) {
    std::vector<Spot> cells;
    for (const auto& obj : objects)
        if (auto* cell = obj.Get() ? obj.Get()->GetComponent<BaseMapItem>() : nullptr) cells.push_back({cell->high, cell->wide});
    return cells;
}
}  // namespace

class EquipmentStrikeTest : public EquipmentTest {
protected:
    int ActiveSwords() const {
        int n = 0;
        for (const auto& sword : cfg.list_txJianList) n += sword.Get() && sword.Get()->activeSelf();
        return n;
    }
    Equipment_2004* Boomerang() const {
        EquipmentBase* item = GameEquipSkill::GetInstance()->curEquip.Get();
        return item ? item->GetComponent<Equipment_2004>() : nullptr;
    }
    void TouchOnly(int high, int wide) {
        Touch(high, wide, true);
        Release();
    }
};

// --- the whirl blade ---------------------------------------------------------------------------

struct ReachCase {
    const char* name;
    std::vector<std::string> rows;  // board rows 1-7
    size_t linked;
};

class WhirlBladeReach : public EquipmentStrikeTest, public ::testing::WithParamInterface<ReachCase> {};

// The pick links every neighbour on rows 1-7 that can be linked, and one sword hovers over each.
TEST_P(WhirlBladeReach, LinksTheNeighboursOnTheBoardWithASwordOverEach) {
    StartBoard(GetParam().rows);
    Equip().UseEquip(nullptr, 2001, false);
    ASSERT_EQ(Equip().cur_EquipmentType, GameEquipSkill::EquipmentType::Sword);
    EXPECT_EQ(cfg.list_curSelect.size(), GetParam().linked);
    ASSERT_EQ(cfg.list_txJianList.size(), GetParam().linked);
    EXPECT_FALSE(cfg.isShowPathChoose);
    for (const auto& sword : cfg.list_txJianList) {
        auto* jian = sword.Get()->GetComponent<Obj_TxJian>();
        const BaseMapItem* target = jian->tarObj.Get()->GetComponent<BaseMapItem>();
        EXPECT_LE(std::abs(target->high - Hero()->high), 1);
        EXPECT_LE(std::abs(target->wide - Hero()->wide), 1);
        EXPECT_GE(target->high, 1) << "row 0 is never linked";
        EXPECT_NEAR(sword.Get()->transform()->position().y, cfg.map_allHigh - target->high + 1.6f, 1e-4);
    }
    Equip().UseEquip(nullptr, 2001, false);
    EXPECT_TRUE(cfg.list_curSelect.empty()) << "putting it back unlinks everything";
    EXPECT_TRUE(cfg.list_txJianList.empty());
    EXPECT_TRUE(cfg.isShowPathChoose);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, WhirlBladeReach,
    ::testing::Values(ReachCase{"middle", {".......", ".......", ".......", "...H...", ".......", ".......", "......."}, 8},
                      ReachCase{"leftEdge", {".......", ".......", ".......", "H......", ".......", ".......", "......."}, 5},
                      ReachCase{"topRow", {"...H...", ".......", ".......", ".......", ".......", ".......", "......."}, 5},
                      // A wall cannot be linked, a key box without the key may not be.
                      ReachCase{"wallAndShutKeyBox",
                                {".......", ".......", ".......", ".......", ".......", "...K...", "..#H..."}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Picking again after putting back leaves one sword per neighbour; the strike takes 1 from each,
// and the angry enemies sit the turn out.
TEST_F(EquipmentStrikeTest, WhirlBladeStrikesEveryNeighbourOnce) {
    StartBoard({".......", ".......", "...A...", "...H...", ".......", ".......", "......."});
    Equip().UseEquip(nullptr, 2001, false);
    Equip().UseEquip(nullptr, 2001, false);
    Step();
    Equip().UseEquip(nullptr, 2001, false);
    EXPECT_EQ(ActiveSwords(), 8);
    EXPECT_TRUE(Pool::GetInstance()->dic["Obj_TxJian(Clone)"].empty()) << "the put-back swords are taken again";
    const int eliteHp = Elite(3, 3)->hp;
    GameObject* enemy = cfg.MapObjectAt(4, 2);
    ASSERT_TRUE(Equip().UseEquip_ToAtk());
    EXPECT_FALSE(cfg.isCanEnmeyAngerAtk);
    EXPECT_FALSE(cfg.isCanCtrlRole);
    Step(24);  // the swords rear up (0.3 s) before they drop (0.2 s)
    EXPECT_EQ(Elite(3, 3)->hp, eliteHp);
    Step(12);
    EXPECT_EQ(Elite(3, 3)->hp, eliteHp - 1);
    EXPECT_NE(cfg.MapObjectAt(4, 2), enemy) << "an ordinary enemy dies and leaves its cell";
    ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 0 && PlayerMayAct(); }, 15));
    EXPECT_EQ(ActiveSwords(), 0);
    EXPECT_EQ(Elite(3, 3)->hp, eliteHp - 1) << "struck once, and no monster turn followed";
    EXPECT_EQ(Durability(2001), 2);
}

// --- the boomerang -------------------------------------------------------------------------------

// The touched object chooses the line through the hero (at (4, 3)); each side in board order.
TEST_F(EquipmentStrikeTest, BoomerangChoosesTheLineThroughTheHero) {
    StartBoard({".......", ".......", ".......", "...H...", ".......", ".......", "......."});
    Equip().UseEquip(nullptr, 2004, false);
    ASSERT_EQ(Equip().canSelectObjMaxNumber, 1);
    const struct {
        const char* name;
        Spot touched;
        std::vector<Spot> before, after;
    } cases[] = {
        {"row", {4, 6}, {{4, 0}, {4, 1}, {4, 2}}, {{4, 4}, {4, 5}, {4, 6}}},
        // Row 0 holds the shut door: never struck.
        {"column", {1, 3}, {{1, 3}, {2, 3}, {3, 3}}, {{5, 3}, {6, 3}, {7, 3}}},
        {"up-right diagonal", {2, 5}, {{1, 6}, {2, 5}, {3, 4}}, {{5, 2}, {6, 1}, {7, 0}}},
        {"down-right diagonal", {6, 5}, {{1, 0}, {2, 1}, {3, 2}}, {{5, 4}, {6, 5}, {7, 6}}},
        {"off every line: the last line stays", {2, 4}, {{1, 0}, {2, 1}, {3, 2}}, {{5, 4}, {6, 5}, {7, 6}}},
    };
    for (const auto& c : cases) {
        TouchOnly(c.touched.high, c.touched.wide);
        ASSERT_EQ(cfg.list_curSelect.size(), 1u) << c.name;
        EXPECT_EQ(CellsOf(Boomerang()->selectLists_d_x), c.before) << c.name;
        EXPECT_EQ(CellsOf(Boomerang()->selectLists_x_d), c.after) << c.name;
        EXPECT_EQ(Boomerang()->selectLists.size(), c.before.size() + c.after.size()) << c.name;
    }
    Equip().UseEquip(nullptr, 2004, false);
    Step();
    Equip().UseEquip(nullptr, 2004, false);
    TouchOnly(2, 4);
    EXPECT_EQ(CellsOf(Boomerang()->selectLists_d_x), (std::vector<Spot>{{4, 0}, {4, 1}, {4, 2}}))
        << "off every line with none chosen: the hero's row";
}

struct ThrowCase {
    const char* name;
    std::string heroRow;  // board row 4, the rest ordinary enemies
    int heroWide;
};

class BoomerangThrow : public EquipmentStrikeTest, public ::testing::WithParamInterface<ThrowCase> {};

// Both throws leave the hero together and strike one cell further out every 0.3 s; a side with
// nothing on it has no throw. The angry enemies sit the turn out.
TEST_P(BoomerangThrow, StrikesTheRowOutwardOneCellAStep) {
    const ThrowCase& c = GetParam();
    StartBoard({".......", ".......", ".......", c.heroRow, ".......", ".......", "......."});
    std::vector<int> hp(7, 0);
    for (int w = 0; w < 7; ++w)
        if (w != c.heroWide) hp[w] = Elite(4, w)->hp;
    Equip().UseEquip(nullptr, 2004, false);
    TouchOnly(4, c.heroWide == 6 ? 0 : 6);
    ASSERT_TRUE(Equip().UseEquip_ToAtk());
    EXPECT_FALSE(cfg.isCanEnmeyAngerAtk);
    Step(19);  // 0.3 s before the first step
    Equipment_2004* gun = Boomerang();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->obj_throwList[0].Get() != nullptr, c.heroWide > 0);
    EXPECT_EQ(gun->obj_throwList[1].Get() != nullptr, c.heroWide < 6);
    const int steps = std::max(c.heroWide, 6 - c.heroWide);
    for (int k = 0; k < steps; ++k) {
        for (int w = 0; w < 7; ++w) {
            if (w == c.heroWide) continue;
            const bool struck = std::abs(w - c.heroWide) <= k + 1;
            EXPECT_EQ(Elite(4, w)->hp, hp[w] - (struck ? 1 : 0)) << c.name << " step " << k << " column " << w;
        }
        Step(18);
    }
    ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 0 && PlayerMayAct(); }, 15));
    for (int w = 0; w < 7; ++w) {
        if (w == c.heroWide) continue;
        EXPECT_EQ(Elite(4, w)->hp, hp[w] - 1) << c.name << " column " << w << " struck once";
    }
    EXPECT_EQ(Durability(2004), 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoomerangThrow,
                         ::testing::Values(ThrowCase{"middle", "AAAHAAA", 3}, ThrowCase{"leftEdge", "HAAAAAA", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- what equipment may take -----------------------------------------------------------------------

// Items that link without the link rule never take the shut door, a boss, the bomb or the key box
// without the key; a tentacle they take whatever its hit points, as anything the ordinary rules
// would take. The spring alone asks for at most 1 hit point.
TEST_F(EquipmentStrikeTest, ItemsThatSkipTheLinkRuleTakeOnlyWhatTheOrdinaryRulesAllow) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Obs_endPoint* door = cfg.endPointCtrl.Get();
    ASSERT_NE(door, nullptr);
    const struct {
        const char* name;
        int mapType, hp;
        std::function<void()> set;
        bool taken;
    } cases[] = {
        {"shut door", Cfg::MapType_EndPoint, 0, [&] { door->isOpen = false; }, false},
        {"open door", Cfg::MapType_EndPoint, 0, [&] { door->isOpen = true; }, true},
        {"boss", Cfg::MapType_Boss_KeSuLuZhiWang, 1, nullptr, false},
        {"third boss", Cfg::MapType_Boss_SaKaSiJi, 1, nullptr, false},
        {"bomb", Cfg::MapType_BossWq_SaKaSiJi_ZhaDan, 1, nullptr, false},
        {"key box without the key", Cfg::MapType_KeyBox, 1, [&] { cfg.isRoleHaveKey = false; }, false},
        {"key box with the key", Cfg::MapType_KeyBox, 1, [&] { cfg.isRoleHaveKey = true; }, true},
        {"tentacle of 2", Cfg::MapType_BossWq_Tentacle_1, 2, nullptr, true},
        {"tentacle of 1", Cfg::MapType_BossWq_Tentacle_1, 1, nullptr, true},
        {"ordinary enemy", Cfg::MapType_Enemy_Pt, 1, nullptr, true},
        {"elite", Cfg::MapType_Enemy_VRNDZ, 1, nullptr, true},
    };
    for (int id : {2004, 2010, 2018, 2054}) {
        Equip().UseEquip(nullptr, id, false);
        ASSERT_EQ(Equip().cur_EquipID, id);
        for (const auto& c : cases) {
            if (c.set) c.set();
            const bool taken = c.taken && (id != 2054 || c.hp <= 1);
            EXPECT_EQ(cfg.DetectionIsCanMouseChoose(2, 0, c.mapType, Cfg::PtEnemyType::Default, c.hp), taken)
                << id << ": " << c.name;
            EXPECT_EQ(cfg.EquipmentMayTake(c.mapType), c.taken) << c.name;
        }
        Equip().UseEquip(nullptr, id, false);
        Step();
    }
}

// A volley links a tentacle whatever its hit points: its arrow strikes what it strikes.
TEST_F(EquipmentStrikeTest, AVolleyLinksATentacleOfAnyHitPoints) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Equip().UseEquip(nullptr, 2010, false);
    Touch(2, 0, true);
    Touch(2, 1, false);
    Release();
    ASSERT_EQ(cfg.list_curSelect.size(), 2u);
    EXPECT_TRUE(cfg.DetectionIsCanMouseChoose(2, 2, Cfg::MapType_BossWq_Tentacle_1, Cfg::PtEnemyType::Default, 3));
    EXPECT_TRUE(cfg.DetectionIsCanMouseChoose(2, 2, Cfg::MapType_BossWq_Tentacle_1, Cfg::PtEnemyType::Default, 4));
    EXPECT_FALSE(cfg.DetectionIsCanMouseChoose(4, 4, Cfg::MapType_BossWq_Tentacle_1, Cfg::PtEnemyType::Default, 1))
        << "each further link touches the last";
}
