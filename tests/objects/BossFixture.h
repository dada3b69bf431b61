#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tests/board/LevelFixture.h"
#include "board/BaseMapItem.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_2_hand.h"

// A boss level in the board scene with the shipped templates, headless at 60 Hz with a fixed
// seed: the boss in row 0 over its door, an obstacle layer drawn one character a cell ("H" the
// hero, "b" a box, "#" a wall, "." an ordinary enemy from the refill), no anger.
class BossTest : public LevelTest {
protected:
    void MakeBossLevel(int _boss, int _hp, const std::vector<std::string>& _rows) {
        MakeLevel(1, {1, 0, 0, 0, 0, 0});
        Level_ReadConfigs& row = content.levels[kLevel];
        row.boss_id = _boss;
        row.basic_task = {{_boss, _hp}};
        BoardContent::Grid obs(7, std::vector<int>(7, 0));
        for (size_t r = 0; r < _rows.size() && r < 7; ++r)
            for (size_t c = 0; c < _rows[r].size() && c < 7; ++c) obs[r][c] = Cell(_rows[r][c]);
        content.obsLayers[kLevel] = obs;
        // The bomb's blast: the reach of elite 4001, its eight neighbours.
        content.elites[BaseConfigs::MapType_Enemy_VRNDZ].atk_range = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                                      {0, 1},   {1, -1},  {1, 0},  {1, 1}};
    }
    static int Cell(char ch) {
        switch (ch) {
            case 'H': return BaseConfigs::MapType_Player;
            case 'b': return BaseConfigs::MapType_Box;
            case '#': return BaseConfigs::MapType_Wall;
            default: return 0;
        }
    }
    // Builds the level and waits out the entrance and the level-start boss turn.
    void StartBossLevel(int _boss, int _hp, const std::vector<std::string>& _rows) {
        MakeBossLevel(_boss, _hp, _rows);
        StartLevel();
        ASSERT_TRUE(RunUntil([&] { return PlayerMayAct(); }, 20));
        ASSERT_NE(Boss(), nullptr);
    }
    Obs_boss* Boss() const { return cfg.obs_boss.Get(); }
    int At(int high, int wide) const { return cfg.mapArray[high][wide]; }
    // Runs one boss turn outside the turn flow; true once it has ended and the player is back.
    bool RunBossTurn(float seconds = 20) {
        cfg.isCanCtrlRole = false;
        if (!Boss()->DoAtk()) cfg.DoDetectionGameEnd();
        return RunUntil([&] { return PlayerMayAct(); }, seconds);
    }
    int HeroHp() const { return cfg.baseRole->hp; }
    // A snapshot of the board as it stands, in the test's temporary folder.
    void Snapshot(const std::string& _name) {
        const std::string file = ::testing::TempDir() + _name + ".png";
        ASSERT_TRUE(HeadlessBackend::Snapshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    // Links the cells by touch and attacks; waits until the player may act again.
    bool LinkAndAttack(const std::vector<std::array<int, 2>>& _cells, float seconds = 30) {
        for (size_t i = 0; i < _cells.size(); ++i) Touch(_cells[i][0], _cells[i][1], i == 0);
        Release();
        if (cfg.list_curSelect.size() != _cells.size()) return false;
        Ui()->Btn_yesStepClick();
        return RunUntil([&] { return PlayerMayAct() || ResultShown(); }, seconds);
    }
};
