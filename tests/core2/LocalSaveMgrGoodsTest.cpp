/*
 * Checks the goods, hero, equipment, level and task rules of LocalSaveMgr on a logged-in account.
 * Where a rule depends on config, the rows go in first, then the test logs in, calls the manager's
 * static functions and reads the result through its getters or straight from accountDat. Both ways
 * reach the same record, so a test can plant a state in accountDat and let the next call work on
 * it. The hooks storeJump and ignoreLack are set to lambdas to watch or steer the shortage check.
 */
#include "core/ConstData.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UI_Prompt.h"
#include "tests/core2/Core2Fixture.h"

namespace {
using GoodsTest = Core2Test;

TEST_F(GoodsTest, CountsNeverGoNegativeAndEquipmentGoodsAddDesigns) {
    LogIn();
    LocalSaveMgr::SetGoodsCount(ConstData::coinId, -5);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 0);
    LocalSaveMgr::SetGoodsCount(ConstData::diamondId, 3);
    // Taking 10 from 3 stops at 0 instead of leaving -7.
    LocalSaveMgr::RemoveGoods(ConstData::diamondId, 10);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::diamondId), 0);
    // Equipment 2003 is given twice, 7 each time, yet lands once in equipmentCAD and leaves no
    // goods count. The coins go from the 0 set above to 4.
    LocalSaveMgr::AddGoods({{2003, 7}, {2003, 7}, {ConstData::coinId, 4}});
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentCAD, std::vector<int>{2003});
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(2003), 0);
    EXPECT_EQ(LocalSaveMgr::accountDat->functionActive, std::vector<int>{4});
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 4);
}

TEST_F(GoodsTest, ShortagesAnswerFalseAndSendToTheStoreOnlyForTicketsWith2AndCoinsWith1) {
    GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
    struct Case {
        int goods;
        int lackTip;
        int jump;
        bool prompt;
    } cases[] = {
        {ConstData::gameTicketId, 2, 3, true}, {ConstData::coinId, 1, 1, true},
        {ConstData::gameTicketId, 1, 0, true}, {ConstData::coinId, 2, 0, true},
        {ConstData::diamondId, 2, 0, true},    {ConstData::gameTicketId, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods * 10 + c.lackTip);
        LogIn();
        // 4 held against 5 asked is one short, so each row takes the refusing path.
        LocalSaveMgr::SetGoodsCount(c.goods, 4);
        int jump = 0;
        // jump stays 0 unless the hook is called, which is how the rows without a store jump are
        // told apart.
        LocalSaveMgr::storeJump = [&](int target, int) { jump = target; };
        LogCapture log;
        EXPECT_FALSE(LocalSaveMgr::IsGoodsEnough(c.goods, 5, c.lackTip));
        EXPECT_EQ(jump, c.jump);
        EXPECT_EQ(UI_Prompt::Instance() != nullptr && UI_Prompt::Instance()->gameObject()->activeSelf(), c.prompt);
        // The check does not spend: the 4 goods are still there after the refusal.
        EXPECT_EQ(LocalSaveMgr::GetGoodsCount(c.goods), 4);
        // Hidden again so that the next row does not take this row's prompt for its own.
        if (UI_Prompt::Instance()) UI_Prompt::Instance()->Hide();
        Step();
    }
}

TEST_F(GoodsTest, EnoughAnswers) {
    EXPECT_FALSE(LocalSaveMgr::IsGoodsEnough(ConstData::coinId, 0, 0));  // no account
    LocalSaveMgr::ignoreLack = [] { return true; };
    // The hook decides before any count matters: 99 coins are granted with no account loaded. It
    // is cleared below so that the last two checks use real counts.
    EXPECT_TRUE(LocalSaveMgr::IsGoodsEnough(ConstData::coinId, 99, 2));
    LocalSaveMgr::ignoreLack = nullptr;
    LogIn();
    // A goods id without a count still covers a need of 0. The next line is the other edge:
    // holding exactly the 30 asked for is enough.
    EXPECT_TRUE(LocalSaveMgr::IsGoodsEnough(1099, 0, 2));
    EXPECT_TRUE(LocalSaveMgr::IsGoodsEnough(ConstData::gameTicketId, 30, 0));
}

TEST_F(GoodsTest, HeroHitPointsStayBetweenZeroAndFullAndTheDefaultHeroIsKept) {
    AddHero(3001, 8);
    LogIn();
    EXPECT_EQ(LocalSaveMgr::GetHeroHp(-1), 8);
    LocalSaveMgr::AddHeroHp(50, -1);
    EXPECT_TRUE(LocalSaveMgr::IsHeroHpEnough(3001));
    LocalSaveMgr::RemoveHeroHp(100, 3001);
    EXPECT_EQ(LocalSaveMgr::GetHeroHp(3001), 0);
    // 0 + 3 gives 3 of 8 points, which does not count as enough.
    LocalSaveMgr::AddHeroHp(3, -1);
    EXPECT_FALSE(LocalSaveMgr::IsHeroHpEnough(-1));
    // Overwrites the pool without 3001. Asking for the default hero still answers true, and the
    // pool ends with 3001 added behind 3002.
    LocalSaveMgr::accountDat->heroPool = {3002};
    EXPECT_TRUE(LocalSaveMgr::IsHasHero(3001));
    EXPECT_TRUE(LocalSaveMgr::IsHasHero(3002));
    EXPECT_EQ(LocalSaveMgr::accountDat->heroPool, (std::vector<int>{3002, 3001}));
}

TEST_F(GoodsTest, EquipmentWearAndRepair) {
    AddEquip(2001, 1, 3, 1);
    // A configured durability of 0 means equipment that does not wear: it is held as 999 below,
    // where 2001 gets its configured 3.
    AddEquip(2002, 2, 0, 1);
    LogIn();
    EXPECT_FALSE(LocalSaveMgr::EquipmentTip(-1));
    LocalSaveMgr::AddEquipmentCAD(2001);
    EXPECT_TRUE(LocalSaveMgr::IsNewEquipment(2001));
    EXPECT_TRUE(LocalSaveMgr::HadNewEquipment(1));
    EXPECT_FALSE(LocalSaveMgr::HadNewEquipment(2));
    LocalSaveMgr::UnlockEquipment(2001);
    LocalSaveMgr::ProductionEquipment(2001);
    LocalSaveMgr::BuyAddEquipment(2002);
    auto durability = [](int id) { return LocalSaveMgr::accountDat->equipmentLibrary[id].durability; };
    EXPECT_EQ(durability(2001), 3);
    EXPECT_EQ(durability(2002), 999);
    // Five uses are more than the 3 points of 2001, so the floor at 0 is reached and passed.
    for (int i = 0; i < 5; ++i) {
        LocalSaveMgr::ReduceEquipmentDurability(2001);
        LocalSaveMgr::ReduceEquipmentDurability(2002);
    }
    EXPECT_EQ(durability(2001), 0);  // never below 0
    EXPECT_EQ(durability(2002), 999);
    EXPECT_TRUE(LocalSaveMgr::IsCanRepairEquipment(2001));
    EXPECT_FALSE(LocalSaveMgr::IsCanRepairEquipment(2002));
    EXPECT_TRUE(LocalSaveMgr::EquipmentTip(1));
    // Repair adds points up to the configured full value: 0 + 2 = 2, then 2 + 10 is cut to 3.
    LocalSaveMgr::RepairEquipment(2001, 2);
    EXPECT_EQ(durability(2001), 2);
    LocalSaveMgr::RepairEquipment(2001, 10);
    EXPECT_EQ(durability(2001), 3);
    LocalSaveMgr::RepairEquipment(2002, 10);  // unbreakable through every repair
    EXPECT_EQ(durability(2002), 999);
    LocalSaveMgr::ReduceEquipmentDurability(2001);
    // 2001 is at 2 of 3 here. The automatic repair goes by the equipment in use and has to cope
    // with the 0 entries in that list.
    LocalSaveMgr::accountDat->equipmentUseList = {0, 2001, 2002, 0, 0};
    LocalSaveMgr::AutoRepairEquipment();
    EXPECT_EQ(durability(2001), 3);
    EXPECT_EQ(durability(2002), 999);
    EXPECT_TRUE(LocalSaveMgr::IsUseEquipment(2002));
}

TEST_F(GoodsTest, PassingLevelsUnlocksTheNextLevelAndChapterOnlyAtTheFrontier) {
    AddEquip(2005, 1, 3, 0, 1, 10);
    AddEquip(2006, 1, 3, 0, 1, 10);
    LogIn();
    LocalSaveMgr::PassLevel(5, {1, 2});
    // A second pass merges its tasks without duplicates, {1, 2} and {3, 2} giving {1, 2, 3}, and
    // does not push the unlocked level past 6.
    LocalSaveMgr::PassLevel(5, {3, 2});
    EXPECT_EQ(LocalSaveMgr::accountDat->levelDats[5].completedTask, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LocalSaveMgr::accountDat->functionActive, std::vector<int>{1});
    EXPECT_EQ(LocalSaveMgr::accountDat->unlockLevelId, 6);
    LocalSaveMgr::accountDat->unlockLevelId = 10;
    // Both rows name level 10, but a design already owned drops out of that level's list.
    LocalSaveMgr::AddEquipmentCAD(2005);
    EXPECT_EQ(LocalSaveMgr::GetLevelEquipments(10), std::vector<int>{2006});
    LocalSaveMgr::PassLevel(10, {});
    EXPECT_EQ(LocalSaveMgr::accountDat->unlockLevelId, 11);
    EXPECT_EQ(LocalSaveMgr::accountDat->unlockChapter, 2);
    // Level 3 lies behind the frontier and 1001 outside the chain, so neither moves it, though
    // 1001 is still recorded as passed.
    LocalSaveMgr::PassLevel(3, {});
    LocalSaveMgr::PassLevel(1001, {});
    EXPECT_EQ(LocalSaveMgr::accountDat->unlockLevelId, 11);
    EXPECT_EQ(LocalSaveMgr::accountDat->unlockChapter, 2);
    EXPECT_TRUE(LocalSaveMgr::IsPassLevel(1001));
}

TEST_F(GoodsTest, TaskTriggerKeepsBestValuesOrAddsUpToTheCount) {
    for (auto [id, statisticalType] : {std::pair{1, 1}, std::pair{2, 0}}) {
        Cof_Task row;
        row.id = id;
        // Both tasks share this value, so one trigger reaches the two of them.
        row.type_small = 7;
        row.taskCount = 10;
        row.statisticalType = statisticalType;
        AddRow(Ostframework::ConfigLoadMgr::taskMgr, row);
    }
    LogIn();
    LocalSaveMgr::GetTaskDat(1).prograss = 3;
    LocalSaveMgr::GetTaskDat(2).prograss = 3;
    // From 3, task 1 keeps the larger value and may exceed its count: 12. Task 2 adds 3 + 12 = 15
    // and is cut to its count of 10.
    LocalSaveMgr::TaskTrigger(7, 12);
    EXPECT_EQ(LocalSaveMgr::GetTaskDat(1).prograss, 12);
    EXPECT_EQ(LocalSaveMgr::GetTaskDat(2).prograss, 10);
    LocalSaveMgr::AddNumberOfStatistics("boxes");
    LocalSaveMgr::AddNumberOfStatistics("boxes");
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("boxes"), 2);
    EXPECT_EQ(LocalSaveMgr::GetNumberOfStatistics("none"), 0);
}

}  // namespace
