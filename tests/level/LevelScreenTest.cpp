// The level screen: its hit test, link feedback, attack, skip and skill buttons, pick-up counters,
// goal-icon flights, hit-point pips and the end of a run, on a test level with the game's tables;
// and snapshots of packaged levels.
#include "tests/board/LevelFixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/GameWiring.h"
#include "board/BaseMapItem.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ReadConfigs.h"
#include "core/WordStork.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/render2d/Atlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/GameGetPropAni.h"
#include "level/GameTaskStateAni.h"
#include "level/LevelScreenSpace.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UIPart_GamePropTY.h"
#include "level/UI_Teach.h"
#include "objects/GameEquipSkill.h"
#include "tests/support/FingerBoard.h"

namespace {
using Cfg = BaseConfigs;
using Kind = GameEquipSkill::EquipmentType;

// Records the skill buttons' requests instead of arming anything.
class RecordingEquip : public GameEquipSkill {
public:
    std::vector<std::pair<GameObject*, int>> uses;
    void UseEquip(GameObject* _useBtn, int _equipID, bool _isQZ) override {
        (void)_isQZ;
        uses.emplace_back(_useBtn, _equipID);
    }
};

class LevelScreenTest : public LevelTest {
protected:
    std::vector<std::string> sounds;

    void SetUp() override {
        LevelTest::SetUp();
        OpenDataFolder("level_screen");
        ReadConfigs::GetInstance().Init();  // the words, goods and equipment the screen shows
        LocalSaveMgr::accountDat.emplace(true);
        content.playSound = [this](const std::string& s) { sounds.push_back(s); };
    }
    // The test level up to the player's first turn.
    void StartTestLevel() {
        MakeLevel(30, {0, 0, 0, 0, 0, 0});
        StartLevel();
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    }
    static bool Active(E& e) { return e.gObject && e.gObject->activeSelf(); }
    static std::string TextOf(E& e) { return e.eText() ? e.eText()->text() : "<no text>"; }
    static GameObject* Child(E& e, int i) { return e.gObject->transform()->GetChild(i)->gameObject(); }
    int Heard(const std::string& name) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), name)); }
    // An ordinary enemy's cell on the board.
    std::array<int, 2> EnemyCell(int fromRow = 1) const {
        for (int h = fromRow; h < cfg.map_allHigh; ++h)
            for (int w = 0; w < cfg.map_allWide; ++w)
                if (cfg.mapArray[h][w] == Cfg::MapType_Enemy_Pt) return {h, w};
        return {-1, -1};
    }
};

std::string SnapshotPath(const std::string& name) {
    std::filesystem::create_directories(LEVEL_SNAPSHOT_DIR);
    return std::string(LEVEL_SNAPSHOT_DIR) + "/" + name + ".png";
}
}  // namespace

// --- hit test ------------------------------------------------------------------------------------------

TEST_F(LevelScreenTest, TouchSquaresByMapTypeSceneAndOffset) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    struct Case {
        int type;
        int scene;
        float dx, dy;  // the touch, from the object's reference point
        bool hit;
    };
    const Case cases[] = {
        {Cfg::MapType_Enemy_Pt, 1, 0, 0.45f, true},   // raised square: 0.45 up is inside
        {Cfg::MapType_Enemy_Pt, 1, 0, 0.10f, false},  // ... and the object's own point is not
        {Cfg::MapType_Box, 1, 0, 0.45f, false},       // flat square
        {Cfg::MapType_Box, 1, 0.36f, 0, true},
        {Cfg::MapType_GemStone, 1, 0, 0.38f, false},  // just past the edge
        {Cfg::MapType_JinKuangShi, 1, 0, 0.2f, true},
        {Cfg::MapType_BoxWood, 1, 0, 0.45f, false},
        {Cfg::MapType_Enemy_LHQ, 1, 0, 0.45f, false},
        {Cfg::MapType_Gear, 1, 0, 0.45f, true},
        {Cfg::MapType_Player, 1, 0, 0.8f, true},
        {Cfg::MapType_Enemy_VRNDZ, 1, 0.3f, 0.7f, true},
        {Cfg::MapType_EndPoint, 1, 1.4f, 1.9f, true},  // scene 1: 1.5 round the raised point
        {Cfg::MapType_EndPoint, 1, 0, 2.1f, false},
        {Cfg::MapType_EndPoint, 2, 2.4f, 2.9f, true},  // other scenes: 2.5
        {Cfg::MapType_EndPoint, 3, 2.6f, 0.5f, false},
        {Cfg::MapType_Boss_KeSuLuZhiWang, 1, 1.05f, -1.05f, true},
        {Cfg::MapType_Boss_SaKaSiJi, 1, 0, 1.15f, false},
        {Cfg::MapType_Wall, 1, 0, 0, false},  // never tested
        {Cfg::MapType_Boss_LB_Hand, 1, 0, 0, false},
        {Cfg::MapType_None, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in scene " + std::to_string(c.scene));
        const GameUICtrl::TouchSquare square = GameUICtrl::TouchSquareOf(c.type, c.scene);
        const Vector3 ref(3, 4, 0);
        ui->mousePositionToScene = ref + Vector3(c.dx, c.dy, 0);
        EXPECT_EQ(square.tested && ui->DetectionMouseDownInObj(ref, square.up, square.half), c.hit);
        EXPECT_EQ(square.drag, c.type != Cfg::MapType_EndPoint);
    }
}

// Where the door's large square (2.5 outside scene 1) overlaps the squares of the cells below it,
// the nearest square centre wins; a point only the door's square holds hands over the door (its
// first child).
TEST_F(LevelScreenTest, OneTouchHandsOverTheObjectWhoseSquareCentreIsNearest) {
    StartTestLevel();
    ASSERT_EQ(cfg.mapArray[0][3], Cfg::MapType_EndPoint);
    GameObject* door = cfg.MapObjectAt(0, 3);
    GameObject* below = cfg.MapObjectAt(1, 3);
    ASSERT_TRUE(door && below);
    Ui()->cur_gameSceneID = 2;
    const Vector3 doorCentre = Ui()->CellTouchPoint(0, 3);
    const Vector3 cell = Ui()->CellTouchPoint(1, 3);
    const float top = cell.y + 0.3f;  // inside the cell's square, and 2.5 from the door's centre or less
    ASSERT_LT(doorCentre.y - top, 2.5f);
    Ui()->ChooseAtWorld(Vector3(cell.x, top, 0), false);
    EXPECT_EQ(Ui()->curInputMapObj.Get(), below);
    Ui()->ChooseAtWorld(Vector3(cell.x - 0.5f, top, 0), false);  // between two cells' squares
    EXPECT_EQ(Ui()->curInputMapObj.Get(), door->transform()->GetChild(0)->gameObject());
    // In scene 1 the door's square stops short of the cells.
    Ui()->cur_gameSceneID = 1;
    Ui()->curInputMapObj = nullptr;
    Ui()->ChooseAtWorld(Vector3(cell.x - 0.5f, top, 0), false);
    EXPECT_EQ(Ui()->curInputMapObj.Get(), nullptr);
}

// --- link feedback ---------------------------------------------------------------------------------------

TEST_F(LevelScreenTest, BadgeAndSelectSoundByPathLength) {
    struct Case {
        int n;
        int badge;
        const char* sound;
    };
    const Case cases[] = {
        {1, 0, "enemy_select1"},  {2, 0, "enemy_select1"},       {3, 0, "enemy_select2"},
        {9, 0, "enemy_select5"},  {10, 2, "enemy_select_ten_1"}, {11, 2, "enemy_select6"},
        {14, 2, "enemy_select7"}, {15, 3, "enemy_select_ten_1"}, {16, 3, "enemy_select8"},
        {17, 3, "enemy_select8"}, {44, 8, "enemy_select8"},      {45, 9, "enemy_select_ten_1"},
        {49, 9, "enemy_select8"}, {60, 9, "enemy_select_ten_1"}, {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GameUICtrl::BadgeIndex(c.n), c.badge);
        EXPECT_EQ(GameUICtrl::SelectSound(c.n), c.sound);
    }
}

// The bubble shows the path's value over its last cell, the button the chain count; from ten links
// the badge shows "gs" + index frames and the cover goes; a door or boss at the end shows its sign.
TEST_F(LevelScreenTest, LinkFeedbackShowsValueChainCountAndBadge) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    const auto cell = EnemyCell();
    GameObject* enemy = cfg.MapObjectAt(cell[0], cell[1]);
    ASSERT_NE(enemy, nullptr);
    for (int n : {3, 9, 10, 12, 15}) {
        SCOPED_TRACE(n);
        cfg.list_curSelect.assign(n, Ref<GameObject>(enemy));
        cfg.curSelectAtk = n + 1;
        ui->ChooseTargetShow(enemy->transform()->position(), 0, false);
        EXPECT_TRUE(Active(ui->obj_selectEnemy));
        EXPECT_EQ(TextOf(ui->text_sE_doubleHitTimes), std::to_string(n + 1));
        EXPECT_EQ(TextOf(ui->text_doubleHitTimes), std::to_string(n));
        EXPECT_EQ(Active(ui->Ima_curAtkShowBs), n >= 10);
        EXPECT_EQ(Active(ui->ima_atkGai), n < 10);
        EXPECT_EQ(ui->curShowBsIndex, GameUICtrl::BadgeIndex(n));
        EXPECT_EQ(sounds.back(), GameUICtrl::SelectSound(n));
        EXPECT_TRUE(ui->text_atk.eText()->enabled());
    }
    Step(2);
    EXPECT_EQ(ui->Ima_curAtkShowBs.eImage()->sprite()->name.rfind("gs3_", 0), 0u);
    // The bubble stands over the cell: its panel position is the cell's, converted.
    const Vector2 over = LevelScreenSpace::BoardToPanel(ui->gameCamera.Get(), enemy->transform()->position());
    const Vector3 at = ui->obj_selectEnemy.gObject->transform()->localPosition();
    EXPECT_NEAR(at.x, over.x, 0.5f);
    EXPECT_NEAR(at.y, over.y, 0.5f);

    cfg.lastSelectType = Cfg::MapType_EndPoint;
    ui->ChooseTargetShow(enemy->transform()->position(), 0, true);
    EXPECT_EQ(TextOf(ui->text_sE_doubleHitTimes), "");
    EXPECT_TRUE(Active(ui->ima_jinzhizailian));
    EXPECT_EQ(ui->ima_jinzhizailian.eImage()->sprite()->name, "lianjiedamen");

    ui->HideChooseTargetShow(false);
    EXPECT_FALSE(Active(ui->obj_selectEnemy));
    EXPECT_EQ(TextOf(ui->text_doubleHitTimes), "");
    EXPECT_FALSE(ui->text_atk.eText()->enabled());
    EXPECT_TRUE(Active(ui->Ima_curAtkShowBs));  // only HideIma_curAtkShowBsShow hides the badge
    ui->HideIma_curAtkShowBsShow();
    EXPECT_FALSE(Active(ui->Ima_curAtkShowBs));
    cfg.list_curSelect.clear();
}

// --- attack, skip and skill buttons -------------------------------------------------------------------

TEST_F(LevelScreenTest, AttackWithAnEmptyPathAsksToSkipAndWithAPathWalksIt) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    ui->Btn_yesStepClick();
    EXPECT_TRUE(Active(ui->Panel_SkipAtk));
    EXPECT_FALSE(cfg.isCanCtrlRole);
    ui->Btn_noSkinAtkClick();
    EXPECT_EQ(Heard("BTN2"), 1);
    EXPECT_TRUE(cfg.isCanCtrlRole);
    Step(20);
    EXPECT_FALSE(Active(ui->Panel_SkipAtk));
    EXPECT_FALSE(cfg.baseRole->isAtking);

    ui->Btn_yesStepClick();
    ui->Btn_yesSkinAtkClick();
    EXPECT_EQ(Heard("BTN1"), 1);
    EXPECT_TRUE(cfg.baseRole->isAtking);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));  // the turn went by without an attack

    const auto path = ChoosePath();
    ASSERT_FALSE(path.empty());
    for (size_t i = 0; i < path.size(); ++i) Touch(path[i][0], path[i][1], i == 0);
    Release();
    ui->Btn_yesStepClick();
    EXPECT_FALSE(Active(ui->Panel_SkipAtk));
    EXPECT_TRUE(cfg.baseRole->isAtking);
    EXPECT_EQ(cfg.dic_curSuccessNumber[7], static_cast<int>(path.size()));
}

// The same turn as a finger plays it: the chain dragged through its cells in small steps, then the
// attack button tapped where it is drawn.
TEST_F(LevelScreenTest, AChainDraggedByAFingerAndTheAttackButtonTappedWalksIt) {
    StartTestLevel();
    const auto path = ChoosePath();
    ASSERT_GE(path.size(), 2u);
    std::vector<Finger::Cell> cells;
    for (const auto& cell : path) cells.emplace_back(cell[0], cell[1]);
    ASSERT_TRUE(Finger::DragCells(cells));
    EXPECT_EQ(cfg.list_curSelect.size(), path.size());
    ASSERT_TRUE(Finger::Tap(Ui()->btn_atk.gObject.Get()));
    EXPECT_TRUE(cfg.baseRole->isAtking);
    EXPECT_EQ(cfg.dic_curSuccessNumber[7], static_cast<int>(path.size()));
}

TEST_F(LevelScreenTest, AttackLabelFollowsTheArmedItemsKind) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    Text* label = ui->text_atk.eText();
    struct Case {
        Kind kind;
        const char* word;
    };
    const Case cases[] = {{Kind::Gun, "Fire"},     {Kind::Spring, "Jump"},    {Kind::Medical, "Heal"},
                          {Kind::Sword, "Attack"}, {Kind::Shield, "Attack"}, {Kind::EyeGlass, "Attack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ui->UseEquipBtnAtkChange(c.kind, true);
        EXPECT_EQ(label->text(), c.word);
        ui->UseEquipBtnAtkChange(c.kind, false);
        EXPECT_EQ(label->text(), "Attack");
        EXPECT_FALSE(label->enabled());
    }
    // The medicine arms the button; put back while a path is linked it leaves the label alone.
    ui->UseEquipBtnAtkChange(Kind::Medical, true);
    EXPECT_TRUE(label->enabled());
    EXPECT_TRUE(Active(ui->ima_atkGai));
    cfg.list_curSelect.emplace_back(cfg.baseRole->gameObject());
    ui->UseEquipBtnAtkChange(Kind::Medical, false);
    EXPECT_EQ(label->text(), "Heal");
    cfg.list_curSelect.clear();
}

// Slots 0, 1, 3 and 4 of the bar have buttons: an item shows its icon and durability (none and
// no press at 0); an empty slot 3 or 4 is locked until its function is unlocked, an occupied one
// shows its item regardless; each button asks the equipment for its own slot's item.
TEST_F(LevelScreenTest, SkillButtonsShowTheBarsSlotsWithDurabilityAndLocks) {
    auto& save = *LocalSaveMgr::accountDat;
    save.equipmentUseList = {2001, 2010, 0, 0, 2044};
    for (auto [id, durability] : {std::pair{2001, 3}, std::pair{2010, 0}, std::pair{2044, 5}}) {
        EquipmentDat item(id);
        item.complete = true;
        item.durability = durability;
        save.equipmentLibrary.Set(id, item);
    }
    save.functionActive.clear();
    StartTestLevel();
    GameUICtrl* ui = Ui();
    E& sword = ui->btn_skill_0;
    EXPECT_FALSE(Child(sword, 0)->activeSelf());
    EXPECT_TRUE(Child(sword, 2)->activeSelf());
    EXPECT_EQ(Child(sword, 2)->GetComponent<Image>()->sprite()->name, "equip_2001");
    EXPECT_EQ(Child(sword, 3)->GetComponent<Text>()->text(), "x3");
    EXPECT_TRUE(sword.eButton()->interactable());
    EXPECT_FALSE(Child(sword, 4)->activeSelf());
    E& worn = ui->btn_skill_1;
    EXPECT_TRUE(Child(worn, 2)->activeSelf());
    EXPECT_FALSE(Child(worn, 3)->activeSelf());
    EXPECT_FALSE(worn.eButton()->interactable());
    E& locked = ui->btn_skill_3;
    EXPECT_TRUE(Child(locked, 0)->activeSelf());
    EXPECT_TRUE(Child(locked, 2)->activeSelf());
    EXPECT_EQ(Child(locked, 2)->GetComponent<Image>()->sprite()->name, "icon_lock");
    EXPECT_FALSE(Child(locked, 3)->activeSelf());
    E& shield = ui->btn_skill_4;
    EXPECT_EQ(Child(shield, 2)->GetComponent<Image>()->sprite()->name, "equip_2044");

    save.functionActive = {8};
    ui->Reset_equipmentUse();
    EXPECT_TRUE(Child(locked, 0)->activeSelf());
    EXPECT_FALSE(Child(locked, 2)->activeSelf());

    if (GameEquipSkill* standIn = GameEquipSkill::GetInstance()) standIn->DestoryInstance();
    auto* equip = GameObject::Create("equip")->AddComponent<RecordingEquip>();
    ASSERT_EQ(GameEquipSkill::GetInstance(), equip);
    for (E* button : {&ui->btn_skill_0, &ui->btn_skill_1, &ui->btn_skill_3, &ui->btn_skill_4})
        button->eButton()->onClick.Invoke();
    ASSERT_EQ(equip->uses.size(), 4u);
    const std::pair<GameObject*, int> expected[] = {{sword.gObject.Get(), 2001},
                                                   {worn.gObject.Get(), 2010},
                                                   {locked.gObject.Get(), 0},
                                                   {shield.gObject.Get(), 2044}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(equip->uses[i], expected[i]) << "button " << i;
}

// --- pick-ups, flights, pips, end -------------------------------------------------------------------------

TEST_F(LevelScreenTest, PickUpsAreBookedAtOnceAndFlyIntoTheCounterOfTheirKind) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    const auto cell = EnemyCell();
    ui->AddProp(1003, 2, cell[0], cell[1], -1, false);
    EXPECT_EQ(*cfg.gameGetPropDic.Get(1003), 2);
    EXPECT_EQ(*cfg.gameGetPropDic_other.Get(1003), 2);
    EXPECT_EQ(cfg.gameGetPropDic_keyBox.Get(1003), nullptr);
    ASSERT_TRUE(ui->UIPart_GamePropTY_Dic.contains(1003));
    UIPart_GamePropTY* timber = ui->UIPart_GamePropTY_Dic[1003].Get();
    EXPECT_EQ(ui->haveUIPart_GamePropTYNumber, 2);
    ui->AddProp(1003, 1, cell[0], cell[1], -1, true);  // the same counter
    EXPECT_EQ(ui->haveUIPart_GamePropTYNumber, 2);
    EXPECT_EQ(*cfg.gameGetPropDic.Get(1003), 3);
    EXPECT_EQ(*cfg.gameGetPropDic_keyBox.Get(1003), 1);
    // A coin gem of five bursts into five coins, each adding one when it lands.
    UIPart_GamePropTY* coins = ui->UIPart_GamePropTY_Dic[1001].Get();
    ASSERT_NE(coins, nullptr);
    ui->AddProp(1001, 5, cell[0], cell[1], 2, false);
    EXPECT_EQ(*cfg.gameGetPropDic.Get(1001), 5);
    EXPECT_EQ(coins->haveNumer, 0);
    ASSERT_TRUE(RunUntil([&] { return coins->haveNumer == 5 && timber->haveNumer == 3; }, 6));
    EXPECT_EQ(Heard("getcoin_ingame"), 5);
    EXPECT_EQ(Heard("getitem_ingame"), 2);
    EXPECT_EQ(timber->Text_count->text(), "3");
    Step(30);  // the last landings' pulses
    EXPECT_TRUE(FindObjectsOfType<GameGetPropAni>().empty());
    // The new counter slid in to its place under the coins.
    const Vector3 placed = timber->transform()->localPosition();
    EXPECT_NEAR(placed.x, 92.2f, 0.01f);
    EXPECT_NEAR(placed.y, -118, 0.01f);
}

TEST_F(LevelScreenTest, GoalIconFlightsByType) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    ui->GetGameTaskStateShow(1);
    ui->GetGameTaskStateShow(3);
    ui->GetGameTaskStateShow(2052);  // flies nowhere
    cfg.baseRole->hp = 3;
    ui->GetGameTaskStateShow(2056);  // heals one on arrival
    EXPECT_EQ(Heard("get_chest"), 4);
    EXPECT_EQ(FindObjectsOfType<GameTaskStateAni>().size(), 4u);
    ASSERT_TRUE(RunUntil([&] { return FindObjectsOfType<GameTaskStateAni>().empty(); }, 10));
    EXPECT_EQ(ui->Ima_state_ptTj.eImage()->sprite()->name, "ui_icon_2_1");
    EXPECT_EQ(ui->Ima_state_box.eImage()->sprite()->name, "ui_icon_3_1");
    EXPECT_EQ(ui->Ima_state_vrndz.eImage()->sprite()->name, "ui_icon_4_2");
    EXPECT_EQ(cfg.baseRole->hp, 4);
}

// The goal counters count up to their targets and stop there: a met goal shows its target in gold,
// however many kills follow.
TEST_F(LevelScreenTest, GoalCountersStopAtTheirTargets) {
    MakeLevel(30, {0, 0, 0, 0, 0, 0});
    content.levels[kLevel].sp_task = {{6, 6}, {2}};  // collect two gems
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    GameUICtrl* ui = Ui();
    struct Case {
        int kills, gems;
        const char* counter;
        const char* special;
    };
    int killed = 0, collected = 0;
    for (Case c : {Case{29, 1, "29/30", "1/2"}, Case{30, 2, "30", "2/2"}, Case{32, 5, "30", "2/2"}}) {
        SCOPED_TRACE(c.kills);
        cfg.AddGameSuccessNumber(cfg.curSuccessKey, c.kills - killed, true);
        cfg.AddGameSuccessNumber(cfg.curSp_taskKey, c.gems - collected, true);
        killed = c.kills, collected = c.gems;
        EXPECT_EQ(TextOf(ui->text_curSuccessNumber), c.counter);
        EXPECT_EQ(TextOf(ui->text_spTaskNum), c.special);
    }
    EXPECT_EQ(ui->text_curSuccessNumber.eText()->color(), Color(1, 0.827451f, 0, 1));
}

TEST_F(LevelScreenTest, HitPointPipsShowTheMaximumAndFillTheCurrentClamped) {
    StartTestLevel();
    GameUICtrl* ui = Ui();
    UIPartHeroHp* pips = ui->uiPartHeroHp.eUIPartHeroHp();
    ASSERT_NE(pips, nullptr);
    ASSERT_GE(pips->hpsObj.size(), 12u);
    auto shown = [&] {
        int n = 0;
        for (auto& p : pips->hpsObj) n += p->activeSelf();
        return n;
    };
    auto filled = [&] {
        int n = 0;
        for (auto& f : pips->hps) n += f->enabled();
        return n;
    };
    for (auto [hp, limit] : {std::pair{2, 5}, std::pair{0, 5}, std::pair{8, 8}, std::pair{12, 12}}) {
        SCOPED_TRACE(std::to_string(hp) + "/" + std::to_string(limit));
        ui->ResetRoleHpShow(hp, limit);
        EXPECT_EQ(shown(), limit);
        EXPECT_EQ(filled(), hp);
    }
    const int count = static_cast<int>(pips->hpsObj.size());
    EXPECT_EQ(ui->HeroHpPip(1), pips->hpsObj[0].Get());
    EXPECT_EQ(ui->HeroHpPip(0), pips->hpsObj[0].Get());
    EXPECT_EQ(ui->HeroHpPip(-3), pips->hpsObj[0].Get());
    EXPECT_EQ(ui->HeroHpPip(count + 5), pips->hpsObj[count - 1].Get());
}

TEST_F(LevelScreenTest, TheEndOfARunOpensTheResultScreenOnce) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        SetUp();
        StartTestLevel();
        Ui()->ShowGameEnd(won);
        EXPECT_EQ(cfg.isGameSuccess, won);
        EXPECT_TRUE(ResultShown());
        const size_t open = DiruRori::UIMgr::Instance()->uiPool.size();
        Ui()->ShowGameEnd(won);
        EXPECT_EQ(DiruRori::UIMgr::Instance()->uiPool.size(), open);
        TearDown();
    }
}

// Every level that opens with a hint card shows its picture with its words, and the words fit the
// card's text box.
TEST_F(LevelScreenTest, HintCardsSayWhatTheirPicturesShow) {
    for (int level : {4, 5, 6, 7, 8, 9, 1001}) {
        SCOPED_TRACE(level);
        SetUp();
        content.Clear();
        StartLevelDirectly(level, false);
        LevelStart_jxTipsCtrl* card = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            card = Ui() ? Ui()->ima_levelStart_jxTips.Get() : nullptr;
            return card && card->isCanClose;
        }, 15));
        Transform* bg = card->ima_levelStart_jxTips_bg->transform();
        EXPECT_EQ(bg->GetChild(0)->gameObject()->GetComponent<Image>()->sprite()->name, "jxTips_" + std::to_string(level));
        Transform* tips = bg->Find("text_tips");
        ASSERT_NE(tips, nullptr) << "the card has no words";
        auto* words = tips->gameObject()->GetComponent<Text>();
        EXPECT_FALSE(words->text().empty());
        EXPECT_EQ(words->text(), WordStork::GetWord(LevelStart_jxTipsCtrl::kWordBase + level));
        EXPECT_LE(words->preferredHeight(), words->rectTransform()->rect().height);
        TearDown();
    }
}

// --- snapshots (looked at) ----------------------------------------------------------------------------------

TEST_F(LevelScreenTest, SnapshotsOfPackagedLevels) {
    content.Clear();
    StartLevelDirectly(1, false);
    ASSERT_TRUE(RunUntil([&] { return UI_Teach::Instance() != nullptr; }, 15));  // its first dialogue
    Step(90);
    ASSERT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("level1_before_first_link")));

    SetUp();
    content.Clear();
    OpenLocalAccount();
    LocalSaveMgr::accountDat->equipmentUseList = {2001, 2010, 0, 0, 0};
    for (int id : {2001, 2010}) {
        EquipmentDat item(id);
        item.complete = true;
        item.durability = 4;
        LocalSaveMgr::accountDat->equipmentLibrary.Set(id, item);
    }
    StartLevelDirectly(12, false);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 15));
    const auto path = ChoosePath();
    ASSERT_GE(path.size(), 2u);
    for (size_t i = 0; i < path.size(); ++i) Touch(path[i][0], path[i][1], i == 0);
    Step(15);
    ASSERT_TRUE(BubbleShown());
    ASSERT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("level12_mid_path")));
    // The bow armed on its button (the equipment marks the button in use), the path as its targets.
    GameEquipSkill::GetInstance()->cur_EquipID = 2010;
    Ui()->UseEquipBtnAtkChange(Kind::Gun, true);
    Ui()->ShowUseEquipTips(true);
    GameObject* using_ = Child(Ui()->btn_skill_1, 4);
    using_->SetActive(true);
    using_->GetComponent<Text>()->SetText("IN USE");
    Step(10);
    ASSERT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("level12_item_armed")));
    Release();
    using_->SetActive(false);
    Ui()->UseEquipBtnAtkChange(Kind::Gun, false);
    Ui()->ShowUseEquipTips(false);
    GameEquipSkill::GetInstance()->cur_EquipID = 0;
    cfg.NoSelectGameTargetChange(nullptr, true);

    const auto cell = EnemyCell(3);
    Ui()->AddProp(1005, 1, cell[0], cell[1], -1, false);
    Ui()->AddProp(1001, 3, cell[0], cell[1], 3, false);
    Step(75);
    ASSERT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("level12_pick_up_flying")));

    SetUp();
    content.Clear();
    StartLevelDirectly(4, false);
    ASSERT_TRUE(RunUntil([&] {
        LevelStart_jxTipsCtrl* card = Ui() ? Ui()->ima_levelStart_jxTips.Get() : nullptr;
        return card && card->isCanClose;
    }, 15));
    ASSERT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("level4_hint_card")));
}

// An arena against the computer: both heroes with their side markers, the two cards with their hit
// points, the own turn's clock, a path linked.
// The match bar's texts fit their places in both turns: the clock's seconds and its waiting word,
// the turn states and the names.
TEST_F(LevelScreenTest, TheMatchBarsTextsFitTheirPlaces) {
    content.Clear();
    StartLevelDirectly(10001, false);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct() && !cfg.isPVP_opponentRound; }, 15));
    GameUICtrl* ui = Ui();
    auto fits = [&](E& _label, float _room) {
        Text* text = _label.eText();
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->text());
        EXPECT_FALSE(text->text().empty());
        EXPECT_LE(text->preferredWidth(), _room);
    };
    const float clock = ui->PVPUI.gObject->transform()->Find("ima_pvpCountDownBg")->gameObject()
                            ->GetComponent<RectTransform>()->rect().width;
    fits(ui->tex_pvpCountDown, clock);
    fits(ui->playerIcon_left_state, ui->playerIcon_left_state.gObject->GetComponent<RectTransform>()->rect().width);
    cfg.cur_baseRoleList_index = 1 - cfg.baseRoleList_index;  // the opponent's turn
    ui->PVPRoundStartShow();
    Step(2);
    fits(ui->tex_pvpCountDown, clock);
    fits(ui->playerIcon_right_state, ui->playerIcon_right_state.gObject->GetComponent<RectTransform>()->rect().width);
    fits(ui->playerIcon_right_name, ui->playerIcon_right_name.gObject->GetComponent<RectTransform>()->rect().width);
    cfg.isPVP_opponentAI = false;
}

// Every hero a player can own or meet has its own figure on the board.
TEST_F(LevelScreenTest, EveryHeroOfTheTableHasItsBoardFigure) {
    const auto& heroes = Ostframework::ConfigLoadMgr::heroConfigMgr.list;
    ASSERT_FALSE(heroes.empty());
    std::set<std::string> figures;
    for (const auto& hero : heroes) {
        SCOPED_TRACE(hero->id);
        const std::string figure = BaseRole::BodySpriteOf(hero->spineName);
        EXPECT_TRUE(Atlas::Has(figure)) << figure;
        figures.insert(figure);
    }
    EXPECT_EQ(figures.size(), heroes.size());  // no two heroes look alike
}

TEST_F(LevelScreenTest, SnapshotOfAMatchTurn) {
    content.Clear();
    LocalSaveMgr::accountDat->useHeroId = 3002;  // against the computer's Nova: two heroes apart
    StartLevelDirectly(10001, false);
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct() && !cfg.isPVP_opponentRound; }, 15));
    Step(230);  // the turn banner has gone, the clock has ticked
    const auto path = ChoosePath();
    ASSERT_GE(path.size(), 2u);
    for (size_t i = 0; i < path.size(); ++i) Touch(path[i][0], path[i][1], i == 0);
    Step(15);
    EXPECT_EQ(TextOf(Ui()->tex_pvpCountDown), "26");
    EXPECT_EQ(TextOf(Ui()->tex_hpNum_left), std::to_string(cfg.baseRoleList[0]->hp));
    EXPECT_EQ(cfg.baseRoleList[0]->roleID, 3002);
    EXPECT_NE(TextOf(Ui()->playerIcon_right_name), "");  // the computer opponent has a name
    ASSERT_TRUE(HeadlessBackend::Snapshot(SnapshotPath("match_own_turn")));
    cfg.isPVP_opponentAI = false;
}
