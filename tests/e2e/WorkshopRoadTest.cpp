#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/BaseConfigs.h"
#include "core/ConstData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "tests/e2e/GuestRun.h"

namespace {

constexpr int kShield = 2044;  // the design the win of level 3 brings

// After the win of level 3 a player follows the equipment tutorial from the hub into the workshop,
// analyses and makes the design won, puts it on the bar and goes back by the hub to the chapter
// map; the server's copy of the save holds the item and the bar, and the next level started from
// the map shows the item on its skill button.
class WorkshopRoadTest : public GuestRunTest {
protected:
    // Plays the open tutorials as a player: reads each line, taps the object a step lifts, until
    // the condition holds.
    static bool FollowTutorialsUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            UI_Teach* overlay = UI_Teach::Instance();
            if (!overlay) {
                Run(0.25f);
                continue;
            }
            Run(1.5f);
            if (!UI_Teach::Instance()) continue;
            GameObject* lifted = overlay->LiftedObject();
            Tap(lifted ? lifted : overlay->gameObject());
            Run(0.25f);
        }
        return done();
    }
};

TEST_F(WorkshopRoadTest, ADesignWonIsMadeInTheWorkshopAndPutOnTheBarByTheTutorial) {
    ASSERT_TRUE(StartServer());
    StartGame();
    StartServices();
    ASSERT_NO_FATAL_FAILURE(NewGuestToHub());
    const std::string account = LocalSaveMgr::lastLoginAccount()->account;

    // What the result screen leaves after the first win of level 3: the levels passed, the design,
    // the coins and materials of the first levels, and the tutorial's tag.
    for (int level : {1, 2, 3}) LocalSaveMgr::PassLevel(level, {1});
    for (int design : LocalSaveMgr::GetLevelEquipments(3)) LocalSaveMgr::AddGoods(design, 1);
    ASSERT_TRUE(LocalSaveMgr::HadEquipmentCAD(kShield));
    LocalSaveMgr::AddGoods(ConstData::coinId, 100);
    LocalSaveMgr::AddGoods(1003, 2);
    LocalSaveMgr::Save();
    UI_Teach::nextTeachTag = 1031;
    DiruRori::UIMgr::Instance()->UIRefresh();

    // The hub points at the workshop; the workshop's tutorial leads through the shield tab, the
    // analyse and make buttons, the item icon and the bar's first slot, and out by the close button.
    ASSERT_TRUE(FollowTutorialsUntil([] { return Open("UI_Equip"); })) << OpenPanels();
    EXPECT_EQ(UI_Teach::nextTeachTag, 10321);
    ASSERT_TRUE(FollowTutorialsUntil([] { return !Open("UI_Equip"); })) << OpenPanels();
    EXPECT_EQ(LocalSaveMgr::accountDat->equipmentUseList[0], kShield);
    const EquipmentDat* made = LocalSaveMgr::accountDat->equipmentLibrary.Get(kShield);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->complete);
    EXPECT_EQ(made->durability, 8);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(ConstData::coinId), 40);
    EXPECT_EQ(LocalSaveMgr::GetGoodsCount(1003), 0);

    // Back at the hub the tutorial points at the start; the map closes it.
    ASSERT_TRUE(FollowTutorialsUntil([] { return Open("UI_Map") && !Switching(); })) << OpenPanels();
    ASSERT_TRUE(FollowTutorialsUntil([] { return UI_Teach::nextTeachTag == -1 && UI_Teach::Instance() == nullptr; }));

    // The server holds the item and the bar.
    ASSERT_TRUE(RunUntil([&] {
        std::string error;
        auto save = AccountSave::FromCompressDat(ServerSave(account), error);
        return save && save->equipmentUseList[0] == kShield && save->equipmentLibrary.contains(kShield) &&
               save->equipmentLibrary.Get(kShield)->complete;
    }));

    // The map's start goes on with level 4, whose first skill button wears the shield with its
    // durability, and whose tutorial points at that button.
    ASSERT_NO_FATAL_FAILURE(Tap(Panel<UIMap>("UI_Map")->start.gObject.Get()));
    ASSERT_TRUE(RunUntil([] { return BaseConfigs::GetInstance().gameUICtrl.Get() != nullptr; })) << OpenPanels();
    EXPECT_EQ(BaseConfigs::GetInstance().curGameLevel, 4);
    GameObject* skill = BaseConfigs::GetInstance().gameUICtrl->btn_skill_0.gObject.Get();
    ASSERT_NE(skill, nullptr);
    // The level's hint card is read and tapped away.
    GameUICtrl* level = BaseConfigs::GetInstance().gameUICtrl.Get();
    ASSERT_TRUE(RunUntil([level] {
        LevelStart_jxTipsCtrl* card = level->ima_levelStart_jxTips.Get();
        return card && card->isCanClose;
    }));
    Run(0.5f);
    ASSERT_NO_FATAL_FAILURE(Tap(level->ima_levelStart_jxTips->gameObject()));
    ASSERT_TRUE(RunUntil([skill] { return UI_Teach::Instance() && UI_Teach::Instance()->LiftedObject() == skill; }));
    GameObject* icon = skill->transform()->GetChild(2)->gameObject();
    EXPECT_TRUE(icon->activeSelf());
    const auto& sprite = icon->GetComponent<Image>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "equip_2044");
    EXPECT_FALSE(skill->transform()->GetChild(0)->gameObject()->activeSelf());  // the empty slot's look
    EXPECT_EQ(skill->transform()->GetChild(3)->gameObject()->GetComponent<Text>()->text(), "x8");
}

}  // namespace
