// One enemy turn of a board full of elites of every kind, beside the same board of ordinary
// enemies: from the planning of the enemy phase to the turn handed back to the player. The wall
// time per iteration is the CPU cost of that turn; "game_s" is how long the turn lasts on screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchLevel.h"

#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "level/GameUICtrl.h"

namespace {
using bench::kStep;
using Cfg = BaseConfigs;
constexpr int kBenchLevel = 9001;

// Rows 1-7 of the two boards; the empty cells take ordinary enemies.
const std::vector<std::string> kElites = {"AMgBCXA", "BCXABCX", "lAdAgAr", "ABCXABC", "XABCXAB", "CXAAABC", "BAAHAAB"};
const std::vector<std::string> kOrdinary = {".......", ".......", ".......", ".......", ".......", ".......", "...H..."};

int CellCode(char ch) {
    switch (ch) {
        case 'H': return Cfg::MapType_Player;
        case 'A': return Cfg::MapType_Enemy_VRNDZ;
        case 'B': return Cfg::MapType_Enemy_KJHD;
        case 'C': return Cfg::MapType_Enemy_TTVRNSW;
        case 'l': return Cfg::MapType_Enemy_BFD;
        case 'r': return Cfg::MapType_Enemy_BFD + 1;
        case 'd': return Cfg::MapType_Enemy_BFD + 2;
        case 'M': return Cfg::MapType_Enemy_MBG;
        case 'g': return Cfg::MapType_Enemy_HDJJS;
        case 'X': return Cfg::MapType_Enemy_CDHD;
        default: return Cfg::MapType_None;
    }
}

// The board built and settled, every enemy on it angry, waiting for the enemy phase.
void StartBoard(const std::vector<std::string>& rows) {
    bench::StartLevel(5, false);
    BoardContent& content = BoardContent::Get();
    Level_ReadConfigs row = *content.LevelRow(5);
    row.id = kBenchLevel;
    row.key_pos = {-1};
    row.condition_1 = -1;
    row.condition_2 = {{-1, 0, 0, 0}};
    row.random_or_not = 0;
    content.levels[kBenchLevel] = row;
    BoardContent::Grid obs;
    for (const auto& r : rows) {
        obs.emplace_back();
        for (char ch : r) obs.back().push_back(CellCode(ch));
    }
    content.obsLayers[kBenchLevel] = obs;
    content.enemyLayers[kBenchLevel] = content.enemyLayers[5];
    Engine::Reset();
    HeadlessBackend::Init(540, 960);
    GameScene::Register();
    auto& cfg = Cfg::GetInstance();
    cfg.InitGame(kBenchLevel, true, Cfg::GameType::LevelMode);
    for (int frame = 0; frame < 60 * 8 && !(cfg.isCanCtrlRole && !cfg.isPause()); ++frame) HeadlessBackend::Step(kStep);
    for (int h = 1; h < cfg.map_allHigh; ++h)
        for (int w = 0; w < cfg.map_allWide; ++w)
            if (GameObject* obj = cfg.MapObjectAt(h, w))
                if (auto* cell = obj->GetComponent<BaseMapItem>(); cell && Cfg::IsEnemyMapType(cell->mapType)) {
                    cell->canAngerCD = 0;
                    cell->DoAnger(true);
                }
}

// Plans and runs one enemy phase; answers its length in game seconds.
float RunEnemyTurn() {
    auto& cfg = Cfg::GetInstance();
    cfg.isCanCtrlRole = false;
    cfg.AngerEnemyAtk();
    float seconds = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        HeadlessBackend::Step(kStep);
        seconds += kStep;
        BaseRole* hero = cfg.baseRole.Get();
        if (cfg.isCanCtrlRole && !cfg.isPause() && hero && !hero->isAtking) break;
    }
    return seconds;
}

void EnemyTurn(benchmark::State& state, const std::vector<std::string>& rows) {
    float gameSeconds = 0;
    int actors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartBoard(rows);
        state.ResumeTiming();
        gameSeconds += RunEnemyTurn();
        auto& cfg = Cfg::GetInstance();
        actors += static_cast<int>(cfg.list_doAtk.size() + cfg.list_enemyMoveList.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / n;
    state.counters["actors"] = actors / n;
}

void BM_EnemyTurn_Elites(benchmark::State& state) { EnemyTurn(state, kElites); }
BENCHMARK(BM_EnemyTurn_Elites)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EnemyTurn_OrdinaryEnemies(benchmark::State& state) { EnemyTurn(state, kOrdinary); }
BENCHMARK(BM_EnemyTurn_OrdinaryEnemies)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
