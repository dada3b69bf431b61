#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Level_ReadConfigs.h"

// What the board reads of the application core: level rows, board layers, the hero table, the
// ordinary enemy's attack cells and the hero's saved hit points, and the board's sounds. The core's
// tables and save manager fill it at start-up (UseCoreTables); tests fill it with small fixtures.
// Everything the board asks of the core goes through here, in one place.
class BoardContent {
public:
    using Grid = std::vector<std::vector<int>>;

    struct HeroRow {
        int hp = 5;
        int hpPvp = 5;
        int skillId = 0;
        std::string spineName = "hero_3001";
    };

    static BoardContent& Get();

    std::map<int, Level_ReadConfigs> levels;
    std::map<int, Grid> obsLayers;
    std::map<int, Grid> enemyLayers;
    std::map<int, Grid> randomEnemyLayers;
    std::map<int, HeroRow> heroes;
    // Attack cells of the ordinary enemy as [row offset, column offset] (the elite table's row 5000).
    std::vector<std::vector<int>> enemyAtkRange{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                {0, 1},   {1, -1},  {1, 0},  {1, 1}};
    // The prop table: the board map type (itemId) and the goods (goodId) of each row, by row id.
    struct PropRow {
        int itemId = 0;
        int goodId = 0;
        float goodsize_scene = 1;
    };
    std::map<int, PropRow> props;
    // Coins a gem of each level pays (the gem table's money_value by level).
    std::map<int, int> gemMoney;
    // The elite table by map type: hit points, drops (prop_id; [-1] for none) and attack cells
    // ([[-1]] for none).
    struct EliteRow {
        int hp = 1;
        std::vector<int> prop_id{-1};
        std::vector<std::vector<int>> atk_range{{-1}};
    };
    std::map<int, EliteRow> elites;
    // What opening the key box of a level gives (the level row's BoxReward), by level id.
    struct Goods {
        int id = 0;
        int count = 0;
    };
    std::map<int, std::vector<Goods>> boxRewards;
    int useHeroId = 3001;

    // The saved hit points of the hero in use; by default kept here (no save manager).
    std::function<int()> getHeroHp;
    std::function<void(int)> removeHeroHp;
    std::function<void(int)> addHeroHp;
    std::function<void(const std::string&)> playSound;
    // Takes the level's fee at the end of the first turn.
    std::function<void()> chargeLevelFee;
    // The end of a level run, as the result screen books it: the goals met (1-3, 4 for the special
    // task) and the goods collected, by goods id.
    struct LevelResult {
        int level = 0;
        bool success = false;
        std::vector<int> goals;
        std::map<int, int> rewards;
    };
    std::function<void(const LevelResult&)> levelEnd;
    // Before each run or match: the application fills what the board reads of it (the tables on
    // first use, the hero in use). Unset: the content stays as it is.
    std::function<void()> prepareRun;

    const Level_ReadConfigs* LevelRow(int _level) const;
    const Grid* ObsLayer(int _level) const;
    // The enemy layer a run uses: the random one when the level asks for it and has one.
    const Grid* EnemyLayer(int _level, bool _random) const;
    HeroRow Hero(int _heroId) const;
    // The board map type of prop row `_propId`; the goods a prop of map type `_mapType` pays; -1 when
    // no row matches.
    int PropItemId(int _propId) const;
    int PropGoodId(int _mapType) const;
    // Coins of a gem of level `_gemLevel`; 0 when the level has no row.
    int GemMoney(int _gemLevel) const;
    // The scale of the sparkle of a gem of level `_gemLevel` (prop row 5000 + level); 1 when none.
    float GemEffectScale(int _gemLevel) const;
    // The elite row of `_mapType`, or null.
    const EliteRow* Elite(int _mapType) const;
    const std::vector<Goods>& BoxReward(int _level) const;
    int HeroHp() const;
    void RemoveHeroHp(int _num) const;
    void AddHeroHp(int _num) const;

    // Back to no content and the local hit-point store of `_savedHp`.
    void Clear(int _savedHp = 5);
    // Fills everything from the core's tables and save manager, when they are built in.
    static bool UseCoreTables();

private:
    int localHeroHp = 5;
};
