// What the three bosses share: hit-point digits, the level-start turn, linking and unlinking, hits
// from the hero and from elsewhere, and the death sequence that opens the door the hero then
// leaves through.
#include "BossFixture.h"

#include "board/CameraOrthographicSize.h"
#include "core/AudioMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "objects/Obs_endPoint.h"

namespace {
// The sprite a digit shows, "" when hidden.
std::string Digit(Obs_boss* boss, const char* name) {
    Transform* t = boss->transform()->Find(name);
    if (!t || !t->gameObject()->activeSelf()) return "";
    auto* sprite = t->GetComponent<SpriteRenderer>();
    return sprite && sprite->sprite ? sprite->sprite->name : "?";
}
}  // namespace

TEST_F(BossTest, HitPointDigitsShowUpToThreeDecimalDigits) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 30, {"", "", "", "", "", "", "...H..."});
    struct Case {
        int hp;
        std::string hundreds, tens, ones;
    };
    const Case cases[] = {
        {12, "", "number_1", "number_2"},
        {105, "number_1", "number_0", "number_5"},
        {7, "", "", "number_7"},
        {0, "", "", ""},
        {-3, "", "", ""},
        {1234, "number_1", "number_2", "number_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        Boss()->hp = c.hp;
        Boss()->ShowHp();
        EXPECT_EQ(Digit(Boss(), "spr_hp_3"), c.hundreds);
        EXPECT_EQ(Digit(Boss(), "spr_hp_2"), c.tens);
        EXPECT_EQ(Digit(Boss(), "spr_hp_1"), c.ones);
    }
    Boss()->hp = 12;
    Boss()->ShowHp();
    EXPECT_EQ(Ui()->text_curSuccessNumber.eText()->text(), "12");
}

TEST_F(BossTest, SetUpReadsTheLevelsHitPointsAndMakesAClosedDoorOffTheBoard) {
    MakeBossLevel(BaseConfigs::MapType_Boss_LB, 45, {"", "", "", "", "", "", "...H..."});
    StartLevel();
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Boss()->hp, 45);
    EXPECT_EQ(Boss()->pt_hp, 45);
    EXPECT_EQ(At(0, 3), BaseConfigs::MapType_Boss_LB);
    Obs_endPoint* door = cfg.endPointCtrl.Get();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->gameObject(), Boss()->endPoint.Get());
    EXPECT_FALSE(door->isOpen);
    // The banner waits for the entrance; the player gets control after the level-start turn.
    EXPECT_FALSE(PlayerMayAct());
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));
    EXPECT_FALSE(cfg.isBossLevelStartBossAtk);
}

// The second and third bosses do nothing on the level-start turn.
TEST_F(BossTest, LevelStartTurnOfTheSecondAndThirdBossesOnlyHandsOverControl) {
    for (int boss : {BaseConfigs::MapType_Boss_LB, BaseConfigs::MapType_Boss_SaKaSiJi}) {
        SCOPED_TRACE(boss);
        Engine::Reset();
        HeadlessBackend::Init(540, 960);
        StartBossLevel(boss, 20, {"", "", "", "", "", "", "...H..."});
        EXPECT_EQ(Boss()->wq_zhadan.Get(), nullptr);
        for (auto& hand : Boss()->list_boss_2_hand) EXPECT_EQ(hand->handWeapon.Get(), nullptr);
        for (int r = 1; r < cfg.map_allHigh; ++r)
            for (int c = 0; c < cfg.map_allWide; ++c)
                EXPECT_TRUE(At(r, c) == BaseConfigs::MapType_Enemy_Pt || At(r, c) == BaseConfigs::MapType_Player);
    }
}

TEST_F(BossTest, LinkingTakesOneFromTheAttackValueAndUnlinkingGivesItBack) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 20, {"...H..."});
    Touch(1, 2, true);
    const int before = cfg.curSelectAtk;
    Touch(0, 3, false);
    ASSERT_EQ(cfg.list_curSelect.size(), 2u);
    EXPECT_EQ(cfg.curSelectAtk, before);  // one more item, one taken by the boss
    EXPECT_EQ(cfg.reduceAtk, -1);
    Boss()->RelieveSelectThis(false);
    EXPECT_EQ(cfg.reduceAtk, 0);
    EXPECT_EQ(cfg.list_curSelect.size(), 1u);
    EXPECT_FALSE(Boss()->isSelect);
}

// A hero's strike that leaves the boss alive goes straight on with the hero's turn; any other hit
// plays the hit animation and continues nothing.
TEST_F(BossTest, HitsFromTheHeroContinueTheTurnAndOthersDoNot) {
    StartBossLevel(BaseConfigs::MapType_Boss_SaKaSiJi, 20, {"...H..."});
    Touch(1, 2, true);
    Touch(0, 3, false);
    Release();
    const int strike = cfg.curSelectAtk;
    ASSERT_GT(strike, 0);
    Ui()->Btn_yesStepClick();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 30));
    EXPECT_EQ(Boss()->hp, 20 - strike);
    const int hp = Boss()->hp;
    cfg.isCanCtrlRole = true;
    Boss()->baseMapItem->GetHurt(2, false, 0, 1, 1);
    EXPECT_EQ(Boss()->hp, hp - 2);
    EXPECT_EQ(Boss()->curAniName, "aida");
    EXPECT_TRUE(Boss()->isCanCounter);
    EXPECT_TRUE(cfg.isCanCtrlRole);  // no turn was started
}

// In a boss level a door entered before its lock has finished breaking still ends the unlock as
// the breaking lock does, first: the camera returns, the padlock goes and the music changes.
TEST_F(BossTest, ADoorEnteredWhileItUnlocksStillChangesTheMusic) {
    GameObject* speaker = GameObject::Create("AudioMgr");
    Object::DontDestroyOnLoad(speaker);  // as the services object is
    auto* audio = speaker->AddComponent<AudioMgr>();
    StartBossLevel(BaseConfigs::MapType_Boss_KeSuLuZhiWang, 24, {"", "", "", "", "", "", "...H..."});
    Obs_endPoint* door = cfg.endPointCtrl.Get();
    CameraOrthographicSize* camera = cfg.cameraCtrl.Get();
    ASSERT_NE(door, nullptr);
    door->Open();
    Step(40);  // the close-up is done, the lock is breaking
    ASSERT_TRUE(door->isUnlocking);
    EXPECT_NE(camera->transform()->position(), camera->startPos);
    door->baseMapItem->Die();
    EXPECT_FALSE(door->isUnlocking);
    EXPECT_EQ(door->curAniName, "kaimen_zhong");
    ASSERT_NE(door->transform()->Find("lock"), nullptr);
    ASSERT_NE(door->transform()->Find("open"), nullptr);
    EXPECT_FALSE(door->transform()->Find("lock")->gameObject()->activeSelf());
    ASSERT_NE(audio->_mSource->clip, nullptr);
    EXPECT_EQ(audio->_mSource->clip->name, "bgm_5");
    ASSERT_TRUE(RunUntil([&] { return door->curAniName == "kaimen_hou"; }, 5));
    EXPECT_EQ(camera->transform()->position(), camera->startPos);
    ASSERT_NE(camera->thisCamera.Get(), nullptr);
    EXPECT_FLOAT_EQ(camera->thisCamera->orthographicSize, camera->orthographicSize);
    Step(60);  // the pending unlock step is gone: nothing replaces the open door
    EXPECT_EQ(door->curAniName, "kaimen_hou");
}

class BossDeathTest : public BossTest, public ::testing::WithParamInterface<int> {};

// Each boss struck to death: the goal's icon, a shake, the death sequence, the door on the boss
// cell opened, the game going on, and the hero leaving through the door.
TEST_P(BossDeathTest, DeathOpensTheDoorAndTheHeroWinsThroughIt) {
    StartBossLevel(GetParam(), 1, {"...H..."});
    Obs_boss* boss = Boss();
    ASSERT_TRUE(LinkAndAttack({{1, 2}, {0, 3}}, 40));
    EXPECT_LE(boss->hp, 0);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_EQ(boss->DoDieIndex, 7);
    EXPECT_EQ(At(0, 3), BaseConfigs::MapType_EndPoint);
    EXPECT_EQ(cfg.MapObjectAt(0, 3), boss->endPoint.Get());
    ASSERT_TRUE(cfg.endPointCtrl->isOpen);
    Snapshot("boss_" + std::to_string(GetParam()) + "_door");
    EXPECT_FALSE(boss->DoAtk());
    // The hero struck from beside the door and stands there.
    ASSERT_EQ(cfg.baseRole->high, 1);
    ASSERT_EQ(cfg.baseRole->wide, 2);
    ASSERT_TRUE(LinkAndAttack({{0, 3}}, 40));
    ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 20));
    EXPECT_TRUE(cfg.isGameSuccess);
    EXPECT_EQ(cfg.baseRole->high, 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeathTest,
                         ::testing::Values(BaseConfigs::MapType_Boss_KeSuLuZhiWang, BaseConfigs::MapType_Boss_LB,
                                           BaseConfigs::MapType_Boss_SaKaSiJi),
                         [](const auto& info) { return "Boss" + std::to_string(info.param); });
