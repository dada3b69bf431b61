#pragma once
// A packaged level started headless for the benchmarks: the core's tables, a hero with 1000 hit
// points that never runs out, logging off and a fixed seed.
#include "board/BaseConfigs.h"
#include "board/BoardAutoPlayer.h"
#include "board/BoardContent.h"
#include "board/GameScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace bench {
constexpr float kStep = 1.0f / 60.0f;

inline void StartLevel(int level, bool autoplay) {
    Engine::Reset();
    Log::SetEnabled(false);
    Random::InitState(3);
    HeadlessBackend::Init(540, 960);
    BoardContent::Get().Clear(1000);
    BoardContent::UseCoreTables();
    BoardContent::Get().getHeroHp = [] { return 1000; };
    BoardAutoPlayer::enabled = autoplay;
    GameScene::Register();
    BaseConfigs::GetInstance().InitGame(level, true, BaseConfigs::GameType::LevelMode);
    HeadlessBackend::Step(kStep);
}
}  // namespace bench
