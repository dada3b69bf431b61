// Boxes, the key and the key box, gems and props, walls and the exit door on small boards.
#include "ObjectBoardFixture.h"

#include <algorithm>

#include "board/CameraOrthographicSize.h"
#include "board/MapCtrl.h"
#include "core/EffAni_frame.h"
#include "core/Pool.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "objects/Obs_endPoint.h"

namespace {
using Cfg = BaseConfigs;

std::string SpriteName(GameObject* obj) {
    auto* sprite = obj ? obj->GetComponent<SpriteRenderer>() : nullptr;
    return sprite && sprite->sprite ? sprite->sprite->name : "";
}
}  // namespace

class BoxAndPickUpTest : public ObjectBoardTest {
protected:
    Transform* Layer() const { return cfg.MapOthers->transform(); }
    Vector3 CellPos(int high, int wide) const {
        return Vector3(static_cast<float>(wide), static_cast<float>(cfg.map_allHigh - high), 0);
    }
    int Got(int goods) const {
        auto it = cfg.gameGetPropDic.find(goods);
        return it == cfg.gameGetPropDic.end() ? 0 : it->second;
    }
};

// The cell tests of the straight-line weapons and of the gunner, over every kind of content.
TEST(ObjectCellTests, AttackCellTestsByMapType) {
    const struct {
        int mapType;
        bool bf, kill, doubleHit;
    } cases[] = {
        {0, true, true, false},      {1000, true, true, false},  {4001, true, false, true},
        {4004, true, false, true},   {4010, true, false, true},  {4014, true, false, true},
        {5001, true, true, false},   {5021, false, false, true}, {5022, false, false, true},
        {5024, false, false, true},  {5025, true, false, false}, {5026, true, true, false},
        {5031, false, false, true},  {5034, false, false, true}, {5037, true, true, false},
        {5122, true, true, false},   {6001, false, false, false}, {7001, false, false, false},
        {99999, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cfg::IsCanAtk_BF(c.mapType), c.bf) << c.mapType;
        EXPECT_EQ(Cfg::IsCanAtk_BFD(c.mapType), c.bf) << c.mapType;
        EXPECT_EQ(Cfg::IsCanAtk_HDJJS_Kill(c.mapType), c.kill) << c.mapType;
        EXPECT_EQ(Cfg::IsCanAtk_HDJJS_DoubleHit(c.mapType), c.doubleHit) << c.mapType;
    }
}

// A box linked takes its hit points plus one of the attack value; a hit of 2 leaves 3 and drops it
// from the path; the breaking hit queues its pick-up and empties its cell.
TEST_F(BoxAndPickUpTest, ABoxLosesHitPointsThenBreaksAndQueuesItsPickUp) {
    StartBoard({".......", ".......", "...b...", ".....V.", ".......", ".......", "...H..."});
    auto* box = At<Obs_box>(3, 3);
    box->SelectThis(true);
    EXPECT_EQ(cfg.reduceAtk, -6);
    box->RelieveSelectThis(false);
    EXPECT_EQ(cfg.reduceAtk, 0);
    box->SelectThis(true);
    Cell(3, 3)->GetHurt(2, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_EQ(box->hp, 3);
    EXPECT_EQ(SpriteName(box->spr_hp_1.Get()), "number_3");
    EXPECT_FALSE(box->isSelect) << "a hit drops it out of the path";
    EXPECT_TRUE(cfg.list_curSelect.empty());
    Cell(3, 3)->GetHurt(3, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_EQ(cfg.mapArray[3][3], 0);
    EXPECT_EQ(cfg.list_needCreatObjID, std::vector<int>{Cfg::MapType_BoxWood});
    EXPECT_EQ(Tally(Cfg::MapType_Box), 1);
    // The egg sac goes without a drop.
    Cell(4, 5)->GetHurt(5, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_EQ(cfg.mapArray[4][5], 0);
    EXPECT_EQ(cfg.list_needCreatObjID.size(), 1u);
}

// The key box's tip counts down the ordinary kills still needed for the key.
TEST_F(BoxAndPickUpTest, TheKeyBoxTipShowsTheKillsStillNeeded) {
    StartBoard({".......", ".K.....", ".......", ".......", ".......", ".......", "...H..."}, 30, 15);
    auto* keyBox = At<Obs_box>(2, 1);
    const struct {
        int kills;
        bool shown;
        std::string tens, units;
    } cases[] = {{3, true, "white_1", "white_2"}, {8, true, "", "white_7"}, {15, false, "", ""}};
    for (const auto& c : cases) {
        cfg.curSuccessNumber = c.kills;
        keyBox->ShowCreatKeyTip();
        EXPECT_EQ(keyBox->creatKeyTipsPar->activeSelf(), c.shown) << c.kills;
        if (!c.shown) continue;
        EXPECT_EQ(keyBox->creatKey_tip_sw->activeSelf(), !c.tens.empty()) << c.kills;
        if (!c.tens.empty()) {
            EXPECT_EQ(SpriteName(keyBox->creatKey_tip_sw.Get()), c.tens);
        }
        EXPECT_EQ(SpriteName(keyBox->creatKey_tip_gw.Get()), c.units) << c.kills;
    }
    EXPECT_EQ(keyBox->creatKey_tip_gw->transform()->localPosition(), Vector3()) << "one digit is centred";
}

// The key a dying holder leaves flies into the key box and opens its lid; the hero entering the
// box then books its reward. Struck without the key, the box stays shut, alive and uncounted.
TEST_F(BoxAndPickUpTest, TheKeyFliesIntoTheKeyBoxWhichOpensAndBooksItsReward) {
    content.boxRewards[kLevel] = {{1001, 120}, {1003, 3}};
    StartBoard({".......", ".....K.", ".......", ".......", ".......", ".......", "...H..."});
    auto* keyBox = At<Obs_box>(2, 5);
    Cell(2, 5)->GetHurt(5, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_EQ(keyBox->hp, 5);
    Cell(2, 5)->Die();
    EXPECT_FALSE(Cell(2, 5)->isDie);
    EXPECT_EQ(Tally(Cfg::MapType_KeyBox), 0);
    EXPECT_EQ(cfg.MapObjectAt(2, 5), keyBox->gameObject());

    GameObject* key = Pool::GetInstance()->Creat_box(6, 3, Cfg::MapType_Key, CellPos(6, 3), 0, Layer(), true, false);
    ASSERT_NE(key, nullptr);
    for (const auto& row : cfg.mapArray)
        for (int t : row) EXPECT_NE(t, Cfg::MapType_Key) << "a key on its way into the key box holds no cell";
    auto* lid = keyBox->transform()->GetChild(0)->GetComponent<EffAni_frame>();
    ASSERT_TRUE(RunUntil([&] { return !key->activeSelf(); }, 5));
    EXPECT_TRUE(lid->IsInvoking()) << "the lid plays";

    cfg.ShowKeyBoxHp(true);
    EXPECT_TRUE(cfg.isRoleHaveKey);
    EXPECT_TRUE(keyBox->spr_hp_1->activeSelf());
    Cell(2, 5)->Die();
    EXPECT_EQ(cfg.gameGetPropDic_keyBox[1001], 120);
    EXPECT_EQ(cfg.gameGetPropDic_keyBox[1003], 3);
    EXPECT_EQ(Got(1001), 120);
    EXPECT_TRUE(cfg.gameMuBiao[1]);
    EXPECT_EQ(Tally(5), 1) << "one key box opened";
}

// A key from the creation queue claims a random cell at once; the ordinary enemy standing there
// dies when it lands. Struck by a weapon it hops to another cell (never row 0).
TEST_F(BoxAndPickUpTest, AQueueKeyKillsTheEnemyItLandsOnAndHopsWhenStruck) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    FillEmpty();
    GameObject* key = Pool::GetInstance()->Creat_box(6, 3, Cfg::MapType_Key, CellPos(6, 3), 0, Layer(), true, true);
    auto* box = key->GetComponent<Obs_box>();
    const int h = box->high;
    const int w = box->wide;
    EXPECT_EQ(cfg.mapArray[h][w], Cfg::MapType_Key);
    GameObject* victim = box->targetObj.Get();
    ASSERT_NE(victim, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !box->hop.isCanUpdateMove; }, 5));
    Step(30);
    EXPECT_FALSE(victim->activeSelf());
    EXPECT_EQ(cfg.MapObjectAt(h, w), key);
    Cell(h, w)->GetHurt(1, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_GE(box->high, 1);
    EXPECT_EQ(cfg.mapArray[box->high][box->wide], Cfg::MapType_Key);
    if (box->high != h || box->wide != w) {
        EXPECT_NE(cfg.mapArray[h][w], Cfg::MapType_Key);
    }
}

// A gem pays the coins of its level when the hero strikes it and hops away from any other hit; a
// prop pays one of its goods. Both count under their goal keys.
TEST_F(BoxAndPickUpTest, GemsPayByLevelAndHopWhenAnEnemyStrikesThem) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    GameObject* gem = Pool::GetInstance()->Creat_GemStone(7, 3, Cfg::MapType_GemStone, CellPos(7, 3),
                                                          cfg.mapCtrl->transform(), 2, 4, 3);
    ASSERT_NE(gem, nullptr);
    auto* stone = gem->GetComponent<Obs_gemStone>();
    ASSERT_NE(stone->childObj.Get(), nullptr) << "the sparkle";
    EXPECT_EQ(stone->childObj->transform()->parent(), gem->transform());
    EXPECT_EQ(cfg.mapArray[4][3], Cfg::MapType_GemStone) << "claimed while it flies";
    ASSERT_TRUE(RunUntil([&] { return !stone->hop.isCanUpdateMove; }, 5));

    Cell(4, 3)->GetHurt(1, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_TRUE(gem->activeSelf()) << "not collected";
    EXPECT_EQ(Got(1001), 0);
    EXPECT_EQ(cfg.mapArray[stone->high][stone->wide], Cfg::MapType_GemStone);
    EXPECT_GE(stone->high, 1);
    ASSERT_TRUE(RunUntil([&] { return !stone->hop.isCanUpdateMove; }, 5));

    GameObject* sparkle = stone->childObj.Get();
    Cell(stone->high, stone->wide)->GetHurt(1, true, Cfg::MapType_Player, 3, 7);
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_FALSE(sparkle->activeSelf()) << "the sparkle goes back with its gem";
    EXPECT_EQ(Got(1001), 5);
    EXPECT_EQ(Tally(6), 1);

    GameObject* prop = Pool::GetInstance()->Creat_GemStone(7, 3, Cfg::MapType_NengYuanHeXin, CellPos(7, 3),
                                                           cfg.mapCtrl->transform(), 0, 2, 2);
    ASSERT_NE(prop, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !prop->GetComponent<Obs_gemStone>()->hop.isCanUpdateMove; }, 5));
    Cell(2, 2)->GetHurt(1, true, Cfg::MapType_Player, 3, 7);
    EXPECT_EQ(Got(1005), 1);
    EXPECT_EQ(Tally(1005), 1);
}

// The door opens once: a second goal does not replay the unlock; the unlocked door shows its tip,
// and tapping it while linked leaves the path as it is.
TEST_F(BoxAndPickUpTest, TheDoorUnlocksOnceAndStaysTheLastItemWhenTapped) {
    StartBoard({".......", ".......", ".......", ".......", ".......", ".......", "...H..."});
    Obs_endPoint* door = cfg.endPointCtrl.Get();
    ASSERT_NE(door, nullptr);
    door->Open();
    EXPECT_TRUE(cfg.gameMuBiao[0]);
    ASSERT_TRUE(RunUntil([&] { return door->curAniName == "kaisuo_hou"; }, 3));
    EXPECT_TRUE(GameObject::Find("MapOthers/lxtipsPar")->activeSelf());
    door->Open();
    EXPECT_FALSE(door->IsInvoking("PlayAnimation_ksz"));
    EXPECT_EQ(door->curAniName, "kaisuo_hou");

    door->SelectThis(true);
    const size_t linked = cfg.list_curSelect.size();
    door->RelieveSelectThis(true);
    EXPECT_EQ(cfg.list_curSelect.size(), linked);
}

// A quick player enters the door while its lock is still breaking: the lock's end plays first
// (its sound, the padlock off, the camera back from its close-up, the tip), then the door bursts
// open, and the result screen opens over the whole board.
TEST_F(BoxAndPickUpTest, TheDoorEnteredWhileItUnlocksFinishesTheUnlockFirst) {
    std::vector<std::string> sounds;
    content.playSound = [&](const std::string& name) { sounds.push_back(name); };
    StartBoard({"...H...", ".......", ".......", ".......", ".......", ".......", "......."}, 1);
    Obs_endPoint* door = cfg.endPointCtrl.Get();
    CameraOrthographicSize* camera = cfg.cameraCtrl.Get();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(camera, nullptr);
    // One enemy beside the hero meets the goal; the door opens as the next turn starts.
    Touch(1, 2, true);
    Release();
    Tap(AttackButtonScreenPoint());
    ASSERT_TRUE(RunUntil([&] { return door->isOpen && PlayerMayAct(); }, 10));
    ASSERT_TRUE(door->isUnlocking);
    Touch(0, 3, true);
    Release();
    ASSERT_EQ(cfg.list_curSelect.size(), 1u);
    Tap(AttackButtonScreenPoint());
    ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 15));
    EXPECT_TRUE(cfg.isGameSuccess);
    EXPECT_FALSE(door->isUnlocking);
    EXPECT_EQ(door->curAniName, "kaimen_hou");
    ASSERT_NE(door->transform()->Find("lock"), nullptr);
    ASSERT_NE(door->transform()->Find("open"), nullptr);
    EXPECT_FALSE(door->transform()->Find("lock")->gameObject()->activeSelf()) << "the padlock is off";
    EXPECT_TRUE(door->transform()->Find("open")->gameObject()->activeSelf());
    ASSERT_NE(door->lxtips.Get(), nullptr);
    EXPECT_FALSE(door->lxtips->activeSelf()) << "the tip went with the door's opening";
    EXPECT_EQ(camera->transform()->position(), camera->startPos) << "the camera is back from the door";
    ASSERT_NE(camera->thisCamera.Get(), nullptr);
    EXPECT_FLOAT_EQ(camera->thisCamera->orthographicSize, camera->orthographicSize);
    const auto lock = std::find(sounds.begin(), sounds.end(), "destroy_lock");
    ASSERT_NE(lock, sounds.end());
    EXPECT_NE(std::find(lock, sounds.end(), "beat_roar_3"), sounds.end()) << "the door bursts after the lock";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "destroy_lock"), 1);
    content.playSound = nullptr;
}

// Walls never take damage and show one of the three wall sprites.
TEST_F(BoxAndPickUpTest, WallsStandThroughHits) {
    StartBoard({".......", "..#....", ".......", ".......", ".......", ".......", "...H..."});
    GameObject* wall = cfg.MapObjectAt(2, 2);
    Cell(2, 2)->GetHurt(5, true, Cfg::MapType_Enemy_BFD, 3, 3);
    EXPECT_EQ(cfg.mapArray[2][2], Cfg::MapType_Wall);
    EXPECT_TRUE(wall->activeSelf());
    const std::string sprite = SpriteName(wall->transform()->GetChild(0)->gameObject());
    EXPECT_TRUE(sprite == "item_icon_10" || sprite == "item_icon_11" || sprite == "item_icon_13") << sprite;
}

// The key an ordinary enemy carries circles it: in front of the body and largest going right,
// behind it and smallest going left. Killed, the carrier leaves a key that flies into the key box.
TEST_F(BoxAndPickUpTest, ACarriedKeyCirclesItsCarrierAndFliesToTheKeyBoxWhenItDies) {
    StartBoard({".......", ".....K.", ".......", ".......", ".......", ".......", "...H..."});
    BaseMapItem* carrier = Cell(6, 3);
    ASSERT_EQ(carrier->mapType, Cfg::MapType_Enemy_Pt);
    carrier->InitState_Key(true);
    GameObject* key = carrier->GetComponent<Obs_enemy>()->obs_boxKey.Get();
    ASSERT_NE(key, nullptr);
    const int body = carrier->CalculateOrder();
    auto* sprite = key->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingOrder, body + 7);
    Step(24);  // 0.4 s: in front, halfway across, at its largest
    EXPECT_NEAR(key->transform()->localScale().x, 1.0f, 0.05f);
    EXPECT_EQ(sprite->sortingOrder, body + 7);
    Step(48);  // 1.2 s: behind, halfway back, at its smallest
    EXPECT_EQ(sprite->sortingOrder, body - 1);
    EXPECT_NEAR(key->transform()->localScale().x, 0.4f, 0.05f);

    carrier->GetHurt(1, true, Cfg::MapType_Player, 3, 7);
    EXPECT_FALSE(key->activeSelf()) << "the carried key goes with its carrier";
    bool opened = false;
    auto* lid = At<Obs_box>(2, 5)->transform()->GetChild(0)->GetComponent<EffAni_frame>();
    ASSERT_TRUE(RunUntil([&] { return opened = lid->IsInvoking(); }, 5)) << "the dropped key reached the key box";
    EXPECT_TRUE(opened);
}
