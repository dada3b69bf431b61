// One boss turn of each packaged boss level, played headless at the 60 Hz step from the boss's
// DoAtk until the player has control again: the CPU time of a whole turn (its skeletons, tweens,
// pool traffic and the settle that follows), not its game time. The boss is struck before every
// other turn, so the first boss alternates warnings and spikes and the second counter-attacks.
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "board/BoardAutoPlayer.h"
#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "objects/Obs_boss.h"

namespace {
using bench::kStep;

bool PlayerMayAct() {
    auto& cfg = BaseConfigs::GetInstance();
    BaseRole* hero = cfg.baseRole.Get();
    return cfg.isCanCtrlRole && !cfg.isPause() && hero && !hero->isAtking;
}

// Steps until the player may act; the frames it took.
int StepUntilPlayerMayAct(int maxFrames) {
    int frames = 0;
    while (!PlayerMayAct() && frames < maxFrames) {
        HeadlessBackend::Step(kStep);
        ++frames;
    }
    return frames;
}

Obs_boss* StartBossLevel(int level) {
    bench::StartLevel(level, false);
    StepUntilPlayerMayAct(60 * 30);
    return BaseConfigs::GetInstance().obs_boss.Get();
}

void BM_BossTurn(benchmark::State& state) {
    Obs_boss* boss = StartBossLevel(static_cast<int>(state.range(0)));
    auto& cfg = BaseConfigs::GetInstance();
    int turns = 0;
    int frames = 0;
    for (auto _ : state) {
        if (!boss) {
            state.SkipWithError("no boss");
            break;
        }
        if (BaseRole* hero = cfg.baseRole.Get()) hero->hp = 1000;
        boss->isCanCounter = turns % 2 == 0;
        cfg.isCanCtrlRole = false;
        if (!boss->DoAtk()) cfg.DoDetectionGameEnd();
        frames += StepUntilPlayerMayAct(60 * 30);
        ++turns;
    }
    state.counters["frames/turn"] = turns ? static_cast<double>(frames) / turns : 0;
    state.SetLabel(boss ? "boss " + std::to_string(boss->mapType) : "");
}
BENCHMARK(BM_BossTurn)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(12);
}  // namespace
