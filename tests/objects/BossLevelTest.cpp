// The three packaged boss levels played from the command line's entry point by the built-in player
// with a fixed seed: every turn settles, nothing is logged as an error, and the boss dies and the
// hero leaves through the door. A snapshot of each fight is taken mid-level.
#include "BossFixture.h"

#include <unistd.h>

#include <filesystem>

#include "app/GameWiring.h"
#include "core/LocalSaveMgr.h"
#include "core/ReadConfigs.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"

class BossLevelTest : public LevelTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr uint64_t kSeed = 3;
    void SetUp() override {
        LevelTest::SetUp();
        OpenDataFolder("boss_level");
        content.Clear();
    }
};

TEST_P(BossLevelTest, TheBuiltInPlayerBeatsTheBossAndLeavesThroughTheDoor) {
    const int level = GetParam();
    LogCapture log;
    StartLevelDirectly(level, true);
    // The play from here on depends only on the board and this seed.
    Random::InitState(kSeed);
    Step();
    ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));
    Obs_boss* boss = cfg.obs_boss.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->mapType, 6000 + level / 10);
    bool snapped = false;
    int turns = 0;
    while (!ResultShown() && turns < 60) {
        // The player acts on this frame; the turn must settle again within 40 s.
        Step();
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct() || ResultShown(); }, 40)) << "turn " << turns;
        ++turns;
        if (!snapped && boss->hp < boss->pt_hp && !boss->IsDead()) {
            Step(30);
            const std::string file = ::testing::TempDir() + "boss_level_" + std::to_string(level) + ".png";
            ASSERT_TRUE(HeadlessBackend::Snapshot(file));
            EXPECT_GT(std::filesystem::file_size(file), 1000u);
            snapped = true;
        }
    }
    ASSERT_TRUE(ResultShown());
    EXPECT_TRUE(cfg.isGameSuccess) << "lost after " << turns << " turns, boss at " << boss->hp;
    EXPECT_TRUE(boss->IsDead());
    EXPECT_EQ(cfg.baseRole->high, 0);
    EXPECT_TRUE(snapped);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Levels, BossLevelTest, ::testing::Values(10, 20, 30),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
