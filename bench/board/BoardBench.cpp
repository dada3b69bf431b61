// A packaged level of ordinary enemies played headless by the built-in player; one engine frame
// of a full board, and apart from it the painting of that frame into a snapshot.
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"

#include "board/BaseConfigs.h"
#include "board/BoardAutoPlayer.h"
#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/random/Random.h"
#include "core/ui/UIMgr.h"
#include "level/GameUICtrl.h"

namespace {
using bench::kStep;

BoardAutoPlayer* StartLevel(int level, bool autoplay) {
    bench::StartLevel(level, autoplay);
    return FindObjectOfType<BoardAutoPlayer>();
}

// Turns per second of a whole level (level 1: 20 kills, then the door) at the 60 Hz step.
void BM_WholeLevelByBuiltInPlayer(benchmark::State& state) {
    int turns = 0;
    for (auto _ : state) {
        BoardAutoPlayer* player = StartLevel(1, true);
        auto& cfg = BaseConfigs::GetInstance();
        for (int frame = 0; frame < 60 * 600; ++frame) {
            if (cfg.isGameEnd && !cfg.gameUICtrl) break;
            if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance(); ui && ui->IsActive("UIPrefabs/Panel_GameEnd")) break;
            HeadlessBackend::Step(kStep);
        }
        turns += player ? player->turnsPlayed : 0;
    }
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevelByBuiltInPlayer)->Unit(benchmark::kMillisecond)->Iterations(3);

// A full board settled six seconds into level 1, ready for the frame benchmarks.
void StartFullBoard() {
    StartLevel(1, false);
    for (int frame = 0; frame < 60 * 6; ++frame) HeadlessBackend::Step(kStep);
}

// One engine frame of a full board: input, behaviours, tweens, skeletons, layout and the draw list.
void BM_FullBoardEngineFrame(benchmark::State& state) {
    StartFullBoard();
    for (auto _ : state) HeadlessBackend::Step(kStep);
}
BENCHMARK(BM_FullBoardEngineFrame)->Unit(benchmark::kMillisecond);

// Painting that frame's draw list into a snapshot in software (what --snapshot and the tests pay).
void BM_FullBoardSnapshotPaint(benchmark::State& state) {
    StartFullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(HeadlessBackend::Capture());
}
BENCHMARK(BM_FullBoardSnapshotPaint)->Unit(benchmark::kMillisecond);
}  // namespace
