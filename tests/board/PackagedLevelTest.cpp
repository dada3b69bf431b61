// The packaged levels played from the command line's entry point (a local account, the core's
// tables and the save manager), by injected touches, with a fixed seed.
#include "LevelFixture.h"

#include <unistd.h>

#include <filesystem>

#include "app/GameWiring.h"
#include "board/PathArrowCtrl.h"
#include "core/AdsMgr.h"
#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/FaceBookMgr.h"
#include "core/IronSourceMgr.h"
#include "core/JavaTools.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/TalkingDataMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "level/GameEndUICtrl.h"
#include "level/GameTeachUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "level/UI_Teach.h"
#include "objects/Obs_enemy_elite.h"

namespace {
struct PackagedLevel {
    int level;
    bool hasElites;
};

// The account as stored on the device, read back the way the next start-up reads it.
std::optional<AccountSave> StoredAccount() {
    const std::string key = LocalSaveMgr::SaveKey();
    if (key.empty()) return std::nullopt;
    auto text = KeyValueStore::Default().TryGetString(key);
    std::string error;
    return text ? AccountSave::FromCompressDat(*text, error) : std::nullopt;
}
}  // namespace

class PackagedLevelTest : public LevelTest, public ::testing::WithParamInterface<PackagedLevel> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        OpenDataFolder("packaged_level");
        content.Clear();
    }
    int Tickets() const { return LocalSaveMgr::GetGoodsCount(ConstData::gameTicketId); }
    int EliteCount() const {
        int elites = 0;
        for (int h = 1; h < cfg.map_allHigh; ++h)
            for (int w = 0; w < cfg.map_allWide; ++w) elites += BaseConfigs::IsElite(cfg.mapArray[h][w]);
        return elites;
    }
    // One turn by touch along the planner's path, the attack value checked after each link; the
    // ordinary enemies linked.
    int LinkAndAttack() {
        auto path = ChoosePath();
        EXPECT_FALSE(path.empty());
        int enemies = 0;
        for (size_t i = 0; i < path.size(); ++i) {
            enemies += cfg.mapArray[path[i][0]][path[i][1]] == BaseConfigs::MapType_Enemy_Pt;
            Touch(path[i][0], path[i][1], i == 0);
            EXPECT_EQ(cfg.list_curSelect.size(), i + 1);
            // After the door (or anything that ends a path) the bubble shows its sign, no value.
            EXPECT_EQ(BubbleText(), BaseConfigs::IsLastType(cfg.lastSelectType) ? "" : std::to_string(cfg.curSelectAtk));
        }
        Release();
        Ui()->Btn_yesStepClick();
        return enemies;
    }
    // A tutorial step in the way (level 8 explains its elite): its spotlights tapped away and its
    // dialogues read to their end.
    static bool TutorialShown() { return GameTeachUICtrl::GetInstance() || UI_Teach::Instance(); }
    void ReadTutorialThrough() {
        for (int guard = 0; guard < 20 && TutorialShown(); ++guard) {
            if (GameTeachUICtrl::GetInstance()) {
                Step(80);
                Tap(Vector2(20, 20));
            } else {
                Step(200);
                UI_Teach::Instance()->SelfCallback();
                Step();
            }
        }
    }
};

// A level started directly has the global services of the first scene, and plays its music.
TEST_P(PackagedLevelTest, ALevelStartedDirectlyHoldsTheServicesAndPlaysItsMusic) {
    StartLevelDirectly(GetParam().level, false);
    Step();
    Step();
    EXPECT_NE(AdsMgr::Instance(), nullptr);
    EXPECT_NE(IronSourceMgr::Instance(), nullptr);
    EXPECT_NE(TalkingDataMgr::Instance(), nullptr);
    EXPECT_NE(FaceBookMgr::Instance(), nullptr);
    EXPECT_NE(JavaTools::Instance(), nullptr);
    AudioMgr* audio = AudioMgr::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->_mSource->clip, nullptr);
    EXPECT_EQ(audio->_mSource->clip->name, cfg.isLevelHaveBoss ? "BossBgm" : "bgm_5");
    EXPECT_TRUE(audio->_mSource->isPlaying());
}

TEST_P(PackagedLevelTest, PlaysThroughItsTurnsAndSavesAsAPlayedLevel) {
    const PackagedLevel level = GetParam();
    StartLevelDirectly(level.level, false);
    Step();
    ASSERT_TRUE(LocalSaveMgr::accountDat.has_value());
    const int ticketsAtStart = Tickets();
    // Levels 4 to 9 hold play on their hint card until it is tapped away.
    ASSERT_TRUE(RunUntil([&] {
        if (LevelStart_jxTipsCtrl* card = Ui() ? Ui()->ima_levelStart_jxTips.Get() : nullptr; card && card->isCanClose)
            card->ClickThis();
        return PlayerMayAct();
    }, 15));
    EXPECT_EQ(EliteCount() > 0, level.hasElites);
    EXPECT_EQ(cfg.baseRole->hp, LocalSaveMgr::GetHeroHp(-1));

    int turns = 0;
    while (!ResultShown() && turns < 60) {
        const int killsBefore = Kills();
        const auto queuesBefore = cfg.mapCtrl->MapData_Enemy_RowIndexList;
        const int enemiesLinked = LinkAndAttack();
        RunUntil([&] { return PlayerMayAct() || ResultShown() || cfg.isGameEnd || TutorialShown(); }, 30);
        ReadTutorialThrough();
        RunUntil([&] { return PlayerMayAct() || ResultShown() || cfg.isGameEnd; }, 30);
        if (cfg.isGameEnd || ResultShown()) break;
        ++turns;
        EXPECT_EQ(Kills(), killsBefore + enemiesLinked);
        EXPECT_EQ(EmptyCells(), 0) << "turn " << turns;
        // The walked path's arrows are gone once the board has settled.
        EXPECT_TRUE(cfg.pathArrowCtrl->ActiveArrows().empty()) << "turn " << turns;
        if (enemiesLinked > 0) {
            EXPECT_NE(cfg.mapCtrl->MapData_Enemy_RowIndexList, queuesBefore);
        }
        // The board's hit points are the saved ones; the fee went at the end of the first turn.
        EXPECT_EQ(cfg.baseRole->hp, LocalSaveMgr::GetHeroHp(-1));
        EXPECT_EQ(Tickets(), ticketsAtStart - 5);
        EXPECT_EQ(cfg.endPointCtrl->isOpen, cfg.GetIsTaskSuccess(cfg.curSuccessKey, cfg.levelSuccessNumber));
    }
    EXPECT_GE(turns, 3);
    ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 30));
    Step(3);  // the result screen commits before its first frame
    auto stored = StoredAccount();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->levelDats.contains(level.level), cfg.isGameSuccess);
    ASSERT_TRUE(cfg.isGameSuccess) << "lost after " << turns << " turns";
    EXPECT_TRUE(cfg.endPointCtrl->isOpen);
    EXPECT_EQ(cfg.baseRole->high, 0);
}

// Level 3's result screen teaches the workshop and lifts its button; the built-in player, whose
// run ends with the result, leaves it to the player and stays on the level's scene.
TEST_F(LevelTest, TheBuiltInPlayerLeavesTheResultScreenToThePlayer) {
    OpenDataFolder("autoplay_result");
    content.Clear();
    LogCapture log;
    StartLevelDirectly(3, true);
    Step();
    ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 600));
    Step(10 * 60);
    EXPECT_TRUE(ResultShown());
    EXPECT_NE(GameEndUICtrl::GetInstance(), nullptr);
    EXPECT_NE(cfg.mapCtrl.Get(), nullptr) << "the level's scene is still there";
    for (const auto& line : log.lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Levels, PackagedLevelTest,
                         ::testing::Values(PackagedLevel{8, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
