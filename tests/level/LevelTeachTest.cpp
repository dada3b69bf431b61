// Level 1 played from its first dialogue to its end by touches that follow the tutorial: the
// dialogues, spotlights, the attack hint and the re-explanations -1, -2, -3 and 3.1.
#include "tests/board/LevelFixture.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "app/GameWiring.h"
#include "board/BaseMapItem.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/resources/Resources.h"
#include "core/WordStork.h"
#include "engine/ui/Button.h"
#include "level/GameEndUICtrl.h"
#include "level/GameTeachUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UI_Teach.h"
#include "core/Pool.h"
#include "objects/Obs_box.h"
#include "objects/Obs_wall.h"
#include "tests/level/StoredAccount.h"

namespace {

class LevelTeachTest : public LevelTest {
protected:
    std::vector<int> dialogues;  // the save ids of the dialogues shown, in order

    void SetUp() override {
        LevelTest::SetUp();
        OpenDataFolder("level_teach");
        content.Clear();
        Resources::SetRoot(HEROLINK_RESOURCE_DIR);
        Resources::ClearCache();
        GameObject* manager = GameObject::Create("UIMgr");
        manager->AddComponent<DiruRori::UIMgr>();
        Object::DontDestroyOnLoad(manager);
        GameObject::Create("Global")->AddComponent<DiruRori::Global>();
        Step();
        DiruRori::Global::Instance()->playRocketAnimation = false;
        DiruRori::UIMgr::Instance()->HideLoadTag();
    }
    static UI_Teach* Overlay() { return UI_Teach::Instance(); }
    static GameTeachUICtrl* Spot() { return GameTeachUICtrl::GetInstance(); }
    void ReleaseAnywhere() {
        Input::PointerDown({20, 20});
        Step();
        Input::PointerUp({20, 20});
        Step();
    }
    // Reads and closes the dialogues and spotlights in the way, up to a lifted locked object.
    void ReadThrough() {
        for (int guard = 0; guard < 40; ++guard) {
            if (Spot()) {
                Step(80);  // typed, and past the grace
                ReleaseAnywhere();
            } else if (Overlay() && !(Overlay()->LiftedObject() && Overlay()->lockBt)) {
                if (dialogues.empty() || dialogues.back() != Overlay()->_teachSaveID || Overlay()->teachsIndex == 0)
                    dialogues.push_back(Overlay()->_teachSaveID);
                Step(200);
                Overlay()->SelfCallback();
                Step();
            } else {
                Step(2);
                if (!Spot() && !(Overlay() && !Overlay()->LiftedObject())) return;
            }
        }
    }
    void Link(const GameUICtrl::TeachPath& cells) {
        for (size_t i = 0; i < cells.size(); ++i) Touch(cells[i][0], cells[i][1], i == 0);
        Release();
    }
    // The attack button lifted by the hint: pressed as the player must.
    void PressLiftedAttack() {
        ASSERT_NE(Overlay(), nullptr);
        Step(200);  // the text typed, the button lifted
        GameObject* attack = Overlay()->LiftedObject();
        ASSERT_NE(attack, nullptr);
        attack->GetComponent<Button>()->onClick.Invoke();
        Overlay()->BtCallback();
        Step();
    }
    void WaitForControl() { ASSERT_TRUE(RunUntil([&] { return PlayerMayAct() || Overlay() || Spot(); }, 30)); }
    // Closes every panel so the next run of a test starts on a bare screen.
    void CloseAllPanels() {
        DiruRori::UIMgr::Instance()->UIDestroy();
        Step();
    }
    static bool Ended() { return GameEndUICtrl::GetInstance() != nullptr; }
    bool Dimmed(int h, int w) const {
        GameObject* obj = cfg.MapObjectAt(h, w);
        BaseMapItem* cell = obj ? obj->GetComponent<BaseMapItem>() : nullptr;
        return cell && cell->level_1_gamescene_black && cell->level_1_gamescene_black->activeSelf();
    }
    // The four dark pieces around the board that frame the level-1 paths.
    bool BoardFramedDark() const {
        GameObject* layer = cfg.MapOthers.Get();
        if (!layer) return false;
        for (const char* name : {"_tBlackBg_l", "_tBlackBg_r", "_tBlackBg_u", "_tBlackBg_d"}) {
            Transform* piece = layer->transform()->Find(name);
            if (!piece || !piece->gameObject()->activeSelf()) return false;
        }
        return true;
    }
};

TEST_F(LevelTeachTest, LevelOneTeachesLinkingAttackingGemsAndTheDoorUpToTheResult) {
    StartLevelDirectly(1, false);
    Step();
    const int coinsAtStart = LocalSaveMgr::GetGoodsCount(1001);
    const bool opened = RunUntil([&] { return Overlay() != nullptr; }, 15);
    ASSERT_TRUE(opened) << Ui()->curGameTeachID << " " << (DiruRori::UIMgr::Instance() != nullptr) << " " << cfg.isCanCtrlRole;
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 1);
    EXPECT_FALSE(cfg.isCanCtrlRole);
    Step(200);
    Overlay()->SelfCallback();  // 8011 read
    ASSERT_TRUE(RunUntil([&] { return Spot() != nullptr; }, 2));
    Step(60);
    EXPECT_TRUE(Spot()->hand.gObject->activeSelf());  // the hero spotlight points with the hand
    const std::filesystem::path shots(LEVEL_SNAPSHOT_DIR);
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(HeadlessBackend::Snapshot((shots / "spotlight_hand.png").string()));
    ReadThrough();  // the hero spotlight, 8013
    ASSERT_TRUE(PlayerMayAct());
    EXPECT_TRUE(Dimmed(0 + 2, 6));
    EXPECT_FALSE(Dimmed(6, 3));
    EXPECT_TRUE(BoardFramedDark());
    EXPECT_TRUE(HeadlessBackend::Snapshot((shots / "level1_path_lit.png").string()));

    // Step 1: four cells and attack: -1 explains again and nothing is attacked.
    const auto path1 = Ui()->level_1_teachHW_1;
    Link({path1.begin(), path1.begin() + 4});
    ASSERT_EQ(cfg.list_curSelect.size(), 4u);
    Ui()->Btn_yesStepClick();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(cfg.baseRole->isAtking);
    ReadThrough();  // -1, then the hero spotlight and 8013 again
    ASSERT_TRUE(PlayerMayAct());
    Link({path1.back()});
    ASSERT_EQ(cfg.list_curSelect.size(), 5u);
    ASSERT_NE(Overlay(), nullptr);  // the attack hint lifts the attack button
    EXPECT_FALSE(Dimmed(0 + 2, 6));
    EXPECT_FALSE(BoardFramedDark());
    PressLiftedAttack();
    EXPECT_TRUE(cfg.baseRole->isAtking);

    // Step 2: an empty press explains again (-2), a path of ten makes the gem at (2, 6).
    WaitForControl();
    ReadThrough();
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 2);
    ASSERT_TRUE(PlayerMayAct());
    Ui()->Btn_yesStepClick();
    ReadThrough();
    ASSERT_TRUE(PlayerMayAct());
    Link(Ui()->level_1_teachHW_2);
    ASSERT_EQ(cfg.list_curSelect.size(), 10u);
    PressLiftedAttack();

    // Step 3: the gem's spotlight, -3 on an empty press, 3.1 on linking the gem, then the attack.
    WaitForControl();
    ReadThrough();
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 3);
    ASSERT_EQ(cfg.mapArray[2][6], BaseConfigs::MapType_GemStone);
    ASSERT_TRUE(PlayerMayAct());
    Ui()->Btn_yesStepClick();
    ReadThrough();
    ASSERT_TRUE(PlayerMayAct());
    const auto path3 = Ui()->level_1_teachHW_3;
    Link({path3.begin(), path3.begin() + 4});  // up to the gem: 3.1
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->_teachSaveID, 203);
    ReadThrough();
    ASSERT_TRUE(PlayerMayAct());
    Link({path3.back()});
    PressLiftedAttack();

    // Step 4 and 5: the counter, the door, then play on to the door.
    WaitForControl();
    ReadThrough();
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 4);
    int turns = 0;
    while (!Ended() && turns < 40) {
        if (!RunUntil([&] { return PlayerMayAct() || Ended() || Overlay() || Spot(); }, 30)) break;
        if (Ended()) break;
        if (Overlay() || Spot()) {
            ReadThrough();
            continue;
        }
        // A door opened at the turn's end is explained once its close-up is over: wait for it.
        if (cfg.endPointCtrl && cfg.endPointCtrl->isOpen && Ui()->curGameTeachID == 4) {
            RunUntil([&] { return Overlay() || Spot(); }, 5);
            continue;
        }
        auto path = ChoosePath();
        ASSERT_FALSE(path.empty());
        for (size_t i = 0; i < path.size(); ++i) Touch(path[i][0], path[i][1], i == 0);
        Release();
        Ui()->Btn_yesStepClick();
        ++turns;
    }
    // A won run's result screen closes the level screen: its last step is read before.
    float lastStep = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (Ui()) lastStep = Ui()->curGameTeachID;
        return Ended();
    }, 30)) << turns << " turns, step " << lastStep << ", kills " << Kills() << ", control "
        << cfg.isCanCtrlRole << ", overlay " << (Overlay() != nullptr) << ", spotlight " << (Spot() != nullptr);
    Step(3);  // the result screen commits before its first frame
    EXPECT_FLOAT_EQ(lastStep, 5);
    EXPECT_TRUE(cfg.isGameSuccess);
    const auto& done = LocalSaveMgr::accountDat->finishedTeach;
    for (int id : {201, 202, 203, 204, 10005, 10006, 10007, 10008, 10009})
        EXPECT_EQ(std::count(done.begin(), done.end(), id), 1) << id;
    EXPECT_TRUE(LocalSaveMgr::IsPassLevel(1));
    // The save as stored: the level passed with its goal, the goods won, the tutorials.
    auto stored = StoredAccount();
    ASSERT_TRUE(stored.has_value());
    ASSERT_TRUE(stored->levelDats.contains(1));
    const auto& goals = stored->levelDats[1].completedTask;
    EXPECT_NE(std::find(goals.begin(), goals.end(), 1), goals.end());
    const int* coins = cfg.gameGetPropDic.Get(1001);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(stored->goodsCount[1001], coinsAtStart + *coins);
    for (int id : {201, 202, 203, 204})
        EXPECT_EQ(std::count(stored->finishedTeach.begin(), stored->finishedTeach.end(), id), 1) << id;
}

}  // namespace

namespace {

TEST_F(LevelTeachTest, LevelTwoFramesTheBoxWithAMarkerAndPutsTheSpeakerAwayFromTheLinkedCell) {
    StartLevelDirectly(2, false);
    Step();
    ASSERT_TRUE(RunUntil([&] { return Spot() != nullptr; }, 15));  // after the curtain and the banner
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 6);
    GameObject* box = cfg.MapObjectAt(3, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->transform()->Find("_head"), nullptr);
    ReadThrough();
    EXPECT_EQ(box->transform()->Find("_head"), nullptr);
    EXPECT_TRUE(cfg.isCanCtrlRole);
    struct Case {
        int high, wide;
        float headX;  // "r" puts the head at +305, "l" at -305
    };
    for (const Case c : {Case{5, 2, 305}, Case{5, 5, -305}, Case{5, 3, 305}, Case{5, 4, -305}}) {
        cfg.list_curSelect = {Ref<GameObject>(cfg.MapObjectAt(c.high, c.wide))};
        Ui()->Invoke_DoGameTeachID_6_CallBack_2();
        ASSERT_NE(Spot(), nullptr);
        EXPECT_FLOAT_EQ(Spot()->head1.gObject->transform()->localPosition().x, c.headX) << c.wide;
        Spot()->RecoverThis();
        Step();
    }
    cfg.list_curSelect.clear();
}

struct HandOverCase {
    const char* name;
    bool wallOnTheCell;  // (3, 3) holds a wall instead of the layout's ordinary enemy
};

class LevelTwoHandOverTest : public LevelTeachTest, public ::testing::WithParamInterface<HandOverCase> {};

// Level 2's first turn ends on the enemy at (3, 3) turning angry, and the step explaining angry
// enemies takes over; with anything else on that cell the player simply gets the next turn.
TEST_P(LevelTwoHandOverTest, TheFirstTurnHandsOverWhateverStandsOnTheTaughtCell) {
    const HandOverCase c = GetParam();
    StartLevelDirectly(2, false);
    Step();
    ASSERT_TRUE(RunUntil([&] { return Spot() != nullptr; }, 15));
    ReadThrough();
    ASSERT_TRUE(PlayerMayAct());
    if (c.wallOnTheCell) {
        Pool::GetInstance()->Recovery(cfg.MapObjectAt(3, 3));
        GameObject* wall = cfg.mapCtrl->CreatItem("SceneObj/5021");
        wall->GetComponent<Obs_wall>()->InitState(3, 3, BaseConfigs::MapType_Wall,
                                                  Vector3(3, static_cast<float>(cfg.map_allHigh - 3), 0));
        cfg.ChangeMapArrayObjs(3, 3, BaseConfigs::MapType_Wall, wall);
    } else {
        ASSERT_EQ(cfg.mapArray[3][3], BaseConfigs::MapType_Enemy_Pt);
    }
    Touch(6, 3, true);
    Release();
    ASSERT_EQ(cfg.list_curSelect.size(), 1u);
    Tap(AttackButtonScreenPoint());
    ASSERT_TRUE(RunUntil([&] { return Spot() != nullptr || PlayerMayAct(); }, 20)) << "control never came back";
    if (c.wallOnTheCell) {
        EXPECT_TRUE(PlayerMayAct());
        EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 6);
        EXPECT_EQ(cfg.mapArray[3][3], BaseConfigs::MapType_Wall);
    } else {
        EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 7);
        EXPECT_EQ(cfg.first_anger_enemyPt.Get(), cfg.MapObjectAt(3, 3));
        ReadThrough();
        EXPECT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, LevelTwoHandOverTest,
                         ::testing::Values(HandOverCase{"OrdinaryEnemy", false}, HandOverCase{"Wall", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTeachTest, LevelFourExplainsTheShieldOnlyWhenItIsOnTheBar) {
    for (bool onBar : {true, false}) {
        OpenLocalAccount();
        LocalSaveMgr::accountDat->equipmentUseList = {0, onBar ? 2044 : 0, 0, 0, 0};
        StartLevelDirectly(4, false);
        Step();
        // Level 4's hint card comes first; tapped away, play starts.
        ASSERT_TRUE(RunUntil([&] {
            if (LevelStart_jxTipsCtrl* card = Ui()->ima_levelStart_jxTips.Get(); card && card->isCanClose) card->ClickThis();
            return Overlay() != nullptr || Ui()->curGameTeachID != 0 || PlayerMayAct();
        }, 15));
        if (onBar) {
            ASSERT_NE(Overlay(), nullptr);
            EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 9);
            EXPECT_EQ(Overlay()->_teachSaveID, 207);
            EXPECT_EQ(Overlay()->teachs.size(), 3u);
            EXPECT_EQ(Overlay()->teachs[0].roleId, 2);
            EXPECT_FALSE(cfg.isCanCtrlRole);
            ReadThrough();
            if (Overlay() && Overlay()->LiftedObject()) {  // the skill button, lifted and locked
                Overlay()->BtCallback();
                Step();
                Overlay()->BtCallback();
                Step();
                ReadThrough();
            }
            EXPECT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 3));
        } else {
            EXPECT_EQ(Overlay(), nullptr);
            EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 0);
            EXPECT_TRUE(PlayerMayAct());
        }
        CloseAllPanels();
    }
}

}  // namespace

namespace {

TEST_F(LevelTeachTest, LevelThreeShowsTheKeyBoxThenTheKeysMonsterAndExplainsTheKeyEachTimeItOpensTheBox) {
    StartLevelDirectly(3, false);
    Step();
    ASSERT_TRUE(RunUntil([&] { return Spot() != nullptr; }, 15));  // after the curtain and the banner
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 8);
    ASSERT_TRUE(cfg.obs_keyBox);
    EXPECT_EQ(Spot()->cur_desc, WordStork::GetWord(8056));
    Step(200);  // typed and past the grace
    ReleaseAnywhere();
    ASSERT_NE(Spot(), nullptr);  // the key's monster at [5][4]
    EXPECT_EQ(Spot()->cur_desc, WordStork::GetWord(8061));
    ReadThrough();  // and the dialogue that asks for the key
    EXPECT_TRUE(PlayerMayAct());
    const auto& done = LocalSaveMgr::accountDat->finishedTeach;
    EXPECT_EQ(std::count(done.begin(), done.end(), 206), 1);
    for (int opening = 0; opening < 2; ++opening) {
        Ui()->StartShowTeach(8.1f);
        ASSERT_NE(Spot(), nullptr);
        EXPECT_EQ(Spot()->cur_desc, WordStork::GetWord(8047));
        Step(200);  // typed and past the grace
        ReleaseAnywhere();
        ASSERT_NE(Spot(), nullptr);
        EXPECT_EQ(Spot()->cur_desc, WordStork::GetWord(8048));
        ReadThrough();
        EXPECT_TRUE(cfg.isCanCtrlRole);
        EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 8);  // 8.1 leaves the step as it is
    }
}

}  // namespace

namespace {

TEST_F(LevelTeachTest, LevelEightFramesTheChampionAndExplainsItsGoalOnceWhenItFalls) {
    StartLevelDirectly(8, false);
    Step();
    // Level 8's hint card comes first; tapped away, play starts.
    ASSERT_TRUE(RunUntil([&] {
        if (LevelStart_jxTipsCtrl* card = Ui()->ima_levelStart_jxTips.Get(); card && card->isCanClose) card->ClickThis();
        return PlayerMayAct();
    }, 15));
    ASSERT_TRUE(cfg.first_vrndz);
    Ui()->StartShowTeach(10);
    ASSERT_NE(Spot(), nullptr);
    EXPECT_EQ(Spot()->cur_desc, WordStork::GetWord(8057));
    ReadThrough();
    EXPECT_TRUE(cfg.isCanCtrlRole);
    Ui()->StartShowTeach(11);
    Ui()->StartShowTeach(11);  // a second champion in the same turn
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->_teachSaveID, 208);
    EXPECT_TRUE(DiruRori::Global::Instance()->teachCache.empty());
    EXPECT_FLOAT_EQ(Ui()->curGameTeachID, 11);
}

}  // namespace
