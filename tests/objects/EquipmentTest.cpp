// The equipment controller and its items on small boards: picks and their refusals, putting back,
// the wear at the end of a use, the link rules while an item aims, the shields, spring, medicine
// and the passive items.
#include "EquipmentFixture.h"
#include "level/GameTaskStateAni.h"

namespace {
using Type = GameEquipSkill::EquipmentType;
// A seed whose first draw starts 2034.
constexpr uint64_t kPassiveSeed = 3;
}  // namespace

// Every refusal leaves the controller idle and plays nothing; the same press is accepted once the
// condition is gone.
TEST_F(EquipmentTest, PicksAreRefusedSilentlyForEachCondition) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    const struct {
        const char* name;
        int id;
        std::function<void()> set, reset;
    } cases[] = {
        {"opponent's turn", 2003, [&] { cfg.isPVP_opponentRound = true; }, [&] { cfg.isPVP_opponentRound = false; }},
        {"paused", 2044, [&] { cfg.isPause(true); }, [&] { cfg.isPause(false); }},
        {"worn out", 2054, [] { LocalSaveMgr::accountDat->equipmentLibrary[2054].durability = 0; },
         [] { LocalSaveMgr::accountDat->equipmentLibrary[2054].durability = 3; }},
        {"in a match", 2003, [&] { cfg.gameType = Cfg::GameType::PVP_PWS_1V1; },
         [&] { cfg.gameType = Cfg::GameType::LevelMode; }},
        {"hero out of control", 2054, [&] { cfg.isCanCtrlRole = false; }, [&] { cfg.isCanCtrlRole = true; }},
        {"shield while walking", 2044, [&] { Hero()->isAtking = true; }, [&] { Hero()->isAtking = false; }},
        {"medicine at full health", 2056, [&] { Hero()->hp = Hero()->pt_hp; }, [&] { Hero()->hp = Hero()->pt_hp - 1; }},
    };
    for (const auto& c : cases) {
        c.set();
        sounds.clear();
        Equip().UseEquip(nullptr, c.id, false);
        EXPECT_EQ(Equip().cur_EquipID, 0) << c.name;
        EXPECT_FALSE(ItemObjectExists()) << c.name;
        EXPECT_TRUE(sounds.empty()) << c.name;
        c.reset();
        Equip().UseEquip(nullptr, c.id, false);
        EXPECT_EQ(Equip().cur_EquipID, c.id) << c.name;
        Equip().UseEquip(nullptr, c.id, false);  // put back
        EXPECT_EQ(Equip().cur_EquipID, 0) << c.name;
        Step();
    }
}

TEST_F(EquipmentTest, AnotherItemActiveOrAnIdMissingFromTheLibraryIsRefused) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Equip().UseEquip(nullptr, 2003, false);
    Equip().UseEquip(nullptr, 2044, false);
    EXPECT_EQ(Equip().cur_EquipID, 2003);
    EXPECT_EQ(Equip().cur_EquipmentType, Type::Sword);
    Equip().UseEquip(nullptr, 2003, false);
    LocalSaveMgr::accountDat->equipmentLibrary.erase(2044);
    LogCapture log;
    Equip().UseEquip(nullptr, 2044, false);
    EXPECT_EQ(Equip().cur_EquipID, 0);
    EXPECT_TRUE(log.Contains("2044")) << "a bar id missing from the library is an error";
}

// Picking and putting back: kinds, sounds, the attack button's label, no wear.
TEST_F(EquipmentTest, PickAndPutBackPlayTheTypeSoundsAndCostNothing) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    const struct {
        int id;
        Type kind;
        const char *pick, *putBack;
    } cases[] = {
        {2003, Type::Sword, "equipp_repare", "equipp_cancel"},
        {2044, Type::Shield, "Equip_install", "Equip"},
        {2052, Type::Shield, "Equip_install", "Equip"},
        {2054, Type::Spring, "Equip_install", "Equip"},
    };
    for (const auto& c : cases) {
        Equip().UseEquip(nullptr, c.id, false);
        EXPECT_EQ(Equip().cur_EquipmentType, c.kind) << c.id;
        EXPECT_EQ(sounds.back(), c.pick) << c.id;
        EXPECT_TRUE(ItemObjectExists()) << c.id;
        Equip().UseEquip(nullptr, c.id, false);
        EXPECT_EQ(sounds.back(), c.putBack) << c.id;
        EXPECT_EQ(Equip().cur_EquipID, 0) << c.id;
        EXPECT_EQ(Equip().lastEquipID, 0) << c.id;
        EXPECT_EQ(Durability(c.id), 3) << c.id;
        Step();
        EXPECT_FALSE(ItemObjectExists()) << c.id;
    }
}

// The end of a use takes one point and redraws the button: "x" and the uses left, then locked
// with its counter hidden at 0.
TEST_F(EquipmentTest, EachUseCostsOnePointAndTheButtonLocksAtZero) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Button* widget = MakeSkillButton();
    GameObject* button = widget->gameObject();
    LocalSaveMgr::accountDat->equipmentLibrary[2044].durability = 2;
    Equip().UseEquip(button, 2044, false);
    EXPECT_TRUE(button->transform()->Find("text_using")->gameObject()->activeSelf());
    Equip().UseEquip_AtkEnd();
    EXPECT_EQ(Durability(2044), 1);
    EXPECT_EQ(Counter(button), "x1");
    EXPECT_FALSE(button->transform()->Find("text_using")->gameObject()->activeSelf());
    EXPECT_EQ(Equip().cur_EquipID, 0);
    EXPECT_EQ(Equip().cur_EquipmentType, Type::Default);
    Step();
    EXPECT_FALSE(ItemObjectExists());
    Equip().UseEquip(button, 2044, false);
    Equip().UseEquip_AtkEnd();
    EXPECT_EQ(Durability(2044), 0);
    EXPECT_FALSE(widget->interactable());
    EXPECT_FALSE(button->transform()->GetChild(3)->gameObject()->activeSelf());
    Equip().UseEquip(button, 2044, false);
    EXPECT_EQ(Equip().cur_EquipID, 0) << "a worn-out item cannot be picked";
}

// While an item aims, its limit replaces the link rule: the spring takes any object of at most 1
// hit point anywhere, the shield keeps the ordinary rules.
TEST_F(EquipmentTest, LinkRulesFollowTheActiveItem) {
    StartBoard({"b......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    const int boxHp = Cell(1, 0)->GetComponent<BaseObs>()->hp;
    ASSERT_GT(boxHp, 1);
    auto canLink = [&](int h, int w) {
        auto* obs = Cell(h, w)->GetComponent<BaseObs>();
        auto* enemy = Cell(h, w)->GetComponent<Obs_enemy>();
        return cfg.DetectionIsCanMouseChoose(h, w, cfg.mapArray[h][w],
                                             enemy ? enemy->enemyType : Cfg::PtEnemyType::Default, obs->hp);
    };
    EXPECT_FALSE(canLink(2, 2)) << "far from the hero";
    Equip().UseEquip(nullptr, 2054, false);
    EXPECT_EQ(Equip().canSelectObjMaxNumber, 1);
    EXPECT_TRUE(canLink(2, 2)) << "the spring reaches anywhere";
    EXPECT_FALSE(canLink(1, 0)) << "but not an object of more than 1 hit point";
    Equip().UseEquip(nullptr, 2054, false);
    Step();
    Equip().UseEquip(nullptr, 2044, false);
    EXPECT_EQ(Equip().canSelectObjMaxNumber, 999);
    EXPECT_FALSE(canLink(2, 2)) << "a shield keeps the ordinary rules";
    EXPECT_TRUE(canLink(6, 3));
}

// A shield blocks every hit while it is up; 2052 also drops a gem stone from the hero.
TEST_F(EquipmentTest, ShieldsBlockHitsAndTheSecondDropsAGem) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    ClearCell(1, 0);
    const int hp = Hero()->hp;
    Equip().UseEquip(nullptr, 2044, false);
    Hero()->GetHurt(3, 1);
    Hero()->GetHurt(3, 1);
    EXPECT_EQ(Hero()->hp, hp);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "gedang"), 2);
    EXPECT_EQ(cfg.mapArray[1][0], 0) << "2044 drops nothing";
    Equip().UseEquip_AtkEnd();
    Hero()->GetHurt(3, 1);
    EXPECT_EQ(Hero()->hp, hp - 1) << "the shield is gone with its use";
    Step();
    Equip().UseEquip(nullptr, 2052, false);
    Hero()->GetHurt(3, 1);
    EXPECT_EQ(Hero()->hp, hp - 1);
    auto gems = [&] {
        int n = 0;
        for (const auto& row : cfg.mapArray) n += static_cast<int>(std::count(row.begin(), row.end(), Cfg::MapType_GemStone));
        return n;
    };
    EXPECT_TRUE(RunUntil([&] { return gems() == 1; }, 5)) << "one gem for the blocked hit";
}

// The spring jumps onto a 1-hit-point object anywhere: it dies under the hero, who takes its cell,
// and the angry enemies sit the turn out.
TEST_F(EquipmentTest, SpringJumpsOntoItsTargetAndTheTurnGoesOn) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Equip().UseEquip(nullptr, 2054, false);
    Touch(2, 5, true);
    Release();
    ASSERT_EQ(cfg.list_curSelect.size(), 1u);
    GameObject* target = cfg.MapObjectAt(2, 5);
    ASSERT_TRUE(Equip().UseEquip_ToAtk());
    EXPECT_FALSE(cfg.isCanEnmeyAngerAtk);
    ASSERT_TRUE(RunUntil([&] { return Hero()->high == 2 && Hero()->wide == 5; }, 5));
    EXPECT_NE(cfg.MapObjectAt(2, 5), target);
    ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 0 && PlayerMayAct(); }, 15));
    EXPECT_EQ(Durability(2054), 2);
    EXPECT_EQ(cfg.mapArray[2][5], Cfg::MapType_Player);
}

struct MedicineCase {
    const char* name;
    int wounded;  // hit points below full before the heal
    int left;     // below full after it
};

class MedicineTest : public EquipmentTest, public ::testing::WithParamInterface<MedicineCase> {};

// The medicine heals by 1 once its blood icon reaches the hit-point display, never past full,
// hands control back after 1.8 s in the same turn and ends its use there; the save keeps what the
// board shows.
TEST_P(MedicineTest, HealsOneWhenItsIconLandsAndHandsControlBack) {
    const MedicineCase c = GetParam();
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Hero()->hp = Hero()->pt_hp - c.wounded;
    content.RemoveHeroHp(content.HeroHp() - Hero()->hp);  // the save as the board shows it
    Equip().UseEquip(nullptr, 2056, false);
    EXPECT_EQ(Equip().cur_EquipmentType, Type::Medical);
    EXPECT_TRUE(Equip().UseEquip_ToAtk()) << "even with an empty path";
    EXPECT_FALSE(cfg.isCanCtrlRole);
    ASSERT_TRUE(RunUntil([&] { return !FindObjectsOfType<GameTaskStateAni>().empty(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return FindObjectsOfType<GameTaskStateAni>().empty(); }, 3)) << "the icon lands";
    Step(5);
    EXPECT_EQ(Hero()->hp, Hero()->pt_hp - c.left);
    EXPECT_EQ(content.HeroHp(), Hero()->hp);
    ASSERT_TRUE(RunUntil([&] { return cfg.isCanCtrlRole; }, 2));
    EXPECT_EQ(Hero()->hp, Hero()->pt_hp - c.left);
    EXPECT_EQ(Equip().cur_EquipID, 0);
    EXPECT_EQ(Durability(2056), 2);
}

INSTANTIATE_TEST_SUITE_P(Wounds, MedicineTest,
                         ::testing::Values(MedicineCase{"OneShort", 1, 0}, MedicineCase{"TwoShort", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// 2034 in the passive slot starts on about half of the hits (a fixed seed), blocks them and any
// hit while its banner runs, and costs one point a start.
TEST_F(EquipmentTest, PassiveBlockStartsOnAboutHalfTheHits) {
    LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2034, 0, 0};
    LocalSaveMgr::accountDat->equipmentLibrary[2034].durability = 100;
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Random::InitState(21);
    int blocked = 0;
    constexpr int kHits = 20;
    for (int i = 0; i < kHits; ++i) {
        Hero()->hp = Hero()->pt_hp;
        Hero()->GetHurt(3, 1);
        if (Hero()->hp != Hero()->pt_hp) continue;
        ++blocked;
        EXPECT_TRUE(Equip().IsUseGetHurtEquip());
        Hero()->GetHurt(3, 1);
        EXPECT_EQ(Hero()->hp, Hero()->pt_hp) << "a second hit during the banner is blocked too";
        ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 0; }, 4));
    }
    EXPECT_GE(blocked, 6);
    EXPECT_LE(blocked, 14);
    EXPECT_EQ(Durability(2034), 100 - blocked);
    LocalSaveMgr::accountDat->equipmentLibrary[2034].durability = 0;
    for (int i = 0; i < 10; ++i) {
        Hero()->hp = Hero()->pt_hp;
        Hero()->GetHurt(3, 1);
        EXPECT_EQ(Hero()->hp, Hero()->pt_hp - 1) << "worn out, it never starts";
    }
}

TEST_F(EquipmentTest, PassiveBlockNeverStartsWhileAnotherItemIsActive) {
    LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2034, 0, 0};
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Equip().UseEquip(nullptr, 2003, false);
    for (int i = 0; i < 10; ++i) {
        Hero()->hp = Hero()->pt_hp;
        Hero()->GetHurt(3, 1);
        EXPECT_EQ(Hero()->hp, Hero()->pt_hp - 1);
    }
    EXPECT_EQ(Equip().cur_EquipID, 2003);
}

// 2038 at the start of a level with hit-point stones: each loses 1 before the first turn.
TEST_F(EquipmentTest, HitPointStonePassiveStrikesEveryStoneAtTheStart) {
    LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2038, 0, 0};
    MakeLevel(30, {1, 0, 0, 0, 0, 0});
    BoardContent::Grid obs(7, std::vector<int>(7, 0));
    obs[1][1] = obs[2][4] = obs[4][6] = Cfg::MapType_HpStone;
    obs[6][3] = Cfg::MapType_Player;
    content.obsLayers[kLevel] = obs;
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 2038; }, 20));
    std::vector<int> before;
    for (auto [h, w] : {std::pair{2, 1}, {3, 4}, {5, 6}}) before.push_back(Cell(h, w)->GetComponent<BaseObs>()->hp);
    EXPECT_FALSE(PlayerMayAct());
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 10));
    int i = 0;
    for (auto [h, w] : {std::pair{2, 1}, {3, 4}, {5, 6}})
        EXPECT_EQ(Cell(h, w)->GetComponent<BaseObs>()->hp, before[i++] - 1) << h << "," << w;
    EXPECT_EQ(Equip().cur_EquipID, 0);
    EXPECT_EQ(Durability(2038), 2);
}

TEST_F(EquipmentTest, HitPointStonePassiveDoesNotStartWithoutStones) {
    LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2038, 0, 0};
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    EXPECT_EQ(Durability(2038), 3);
}

// 2010's arrows: one per linked object, 0.1 s apart, the i-th dealing i; the angry enemies sit
// the turn out and the use ends with the turn.
TEST_F(EquipmentTest, ChainBowStrikesEachLinkedObjectHarderThanTheLast) {
    StartBoard({".......", ".......", ".......", "ABAAA..", ".......", ".......", "...H..."});
    Equip().UseEquip(nullptr, 2010, false);
    EXPECT_EQ(Equip().canSelectObjMaxNumber, 5);
    Touch(4, 0, true);
    for (int w = 1; w <= 4; ++w) Touch(4, w, false);
    Touch(4, 5, false);  // a sixth is past the limit
    Release();
    ASSERT_EQ(cfg.list_curSelect.size(), 5u);
    std::vector<int> before;
    for (int w = 0; w <= 4; ++w) before.push_back(Elite(4, w)->hp);
    ASSERT_TRUE(Equip().UseEquip_ToAtk());
    EXPECT_FALSE(cfg.isCanEnmeyAngerAtk);
    Step(static_cast<int>(0.3f * 60) + 2);
    EXPECT_EQ(Elite(4, 0)->hp, before[0] - 1);
    EXPECT_EQ(Elite(4, 1)->hp, before[1]) << "the second arrow comes 0.1 s later";
    Step(6);
    EXPECT_EQ(Elite(4, 1)->hp, before[1] - 2);
    Step(30);
    for (int w = 2; w <= 4; ++w) {
        Obs_enemy_elite* elite = Elite(4, w);
        if (before[w] > w + 1) EXPECT_EQ(elite ? elite->hp : 0, before[w] - (w + 1)) << w;
        else EXPECT_TRUE(!elite || elite->hp <= 0) << "killed by arrow " << w + 1;
    }
    ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 0 && PlayerMayAct(); }, 15));
    EXPECT_EQ(Durability(2010), 2);
}

// 2018 strikes only its one target, 1.7 s after the press, for 1.
TEST_F(EquipmentTest, RifleStrikesItsSingleTargetAfterTheBulletFalls) {
    StartBoard({".......", ".......", "A.A....", ".......", ".......", ".......", "...H..."});
    Equip().UseEquip(nullptr, 2018, false);
    Touch(3, 0, true);
    Release();
    Touch(3, 2, true);
    Release();
    ASSERT_EQ(cfg.list_curSelect.size(), 1u) << "each touch replaces the target";
    const int hp = Elite(3, 2)->hp;
    ASSERT_TRUE(Equip().UseEquip_ToAtk());
    Step(static_cast<int>(1.6f * 60));
    EXPECT_EQ(Elite(3, 2)->hp, hp);
    Step(12);
    EXPECT_EQ(Elite(3, 2)->hp, hp - 1);
    EXPECT_EQ(Elite(3, 0)->hp, hp);
    ASSERT_TRUE(RunUntil([&] { return Equip().cur_EquipID == 0 && PlayerMayAct(); }, 15));
    EXPECT_EQ(Durability(2018), 2);
}

// 2034 started by an elite's hit in the monsters' turn holds the turn while its banner runs, then
// lets it go on exactly once: the second elite strikes after the banner, and the turn ends once.
TEST_F(EquipmentTest, PassiveBlockHoldsTheMonstersTurnAndResumesItOnce) {
    LocalSaveMgr::accountDat->equipmentUseList = {0, 0, 2034, 0, 0};
    StartBoard({".......", ".......", ".......", ".......", ".......", "...A...", "..AH..."});
    Obs_enemy_elite* first = Elite(6, 3);
    Obs_enemy_elite* second = Elite(7, 2);
    const int hp = Hero()->hp;
    Random::InitState(kPassiveSeed);
    int blockedAt = -1, frames = 0, starts = 0, handBacks = 0;
    bool blocking = false, couldAct = false;
    sounds.clear();
    ASSERT_TRUE(RunEnemyPhase({first->gameObject(), second->gameObject()}, {}, [&] {
        ++frames;
        const bool now = Equip().IsUseGetHurtEquip();
        starts += now && !blocking;
        blocking = now;
        if (blockedAt < 0 && now) blockedAt = frames;
    }, 30));
    ASSERT_GE(blockedAt, 0) << "the seed starts 2034 on a hit";
    EXPECT_GE(frames - blockedAt, static_cast<int>(3.4f * 60)) << "the turn waited for the banner";
    for (int i = 0; i < 6 * 60; ++i) {
        Step();
        const bool may = PlayerMayAct();
        handBacks += may && !couldAct;
        couldAct = may;
    }
    EXPECT_EQ(handBacks, 1) << "the turn was handed back once";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "gedang"), starts);
    EXPECT_EQ(Hero()->hp, hp - (2 - starts)) << "each elite struck once";
    EXPECT_EQ(Durability(2034), 3 - starts);
}
