// One headless frame with 2,000 running tweens and 100 playing skeletons (with events). The
// budget is 10% of a 60 fps frame: the time per iteration must stay under 1,667 us.
#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
// One animation has frames and no events, the other three events and no frames. Looping the second
// every 1.2 s on 50 skeletons gives 125 events per simulated second, in bursts of 50 because all
// start together.
std::shared_ptr<SkeletonData> BenchSkeleton() {
    std::string error;
    return SkeletonData::Parse(R"({"name": "bench", "animations": {
        "daiji": {"duration": 1.0, "frames": ["a", "b", "c", "d"]},
        "xuli3lian": {"duration": 1.2, "events": [{"name": "skill_1", "time": 0.3}, {"name": "skill_2", "time": 0.6},
                                                  {"name": "skill_3", "time": 0.9}]}}})",
                               "bench", error);
}

void BM_MotionFrame(benchmark::State& state) {
    Engine::Reset();
    auto data = BenchSkeleton();
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("t");
        // The endless back-and-forth loop keeps all 2,000 tweens running however many frames are
        // timed; with a finite count they would end and later frames would cost less.
        Tweens::LocalMove(go->transform(), {float(i % 7), float(i % 11), 0}, 2.0f)
            ->SetEase(Ease::InOutQuad)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    int events = 0;
    for (int i = 0; i < 100; ++i) {
        auto* sk = GameObject::Create("s")->AddComponent<SkeletonAnimation>();
        // All 100 skeletons share the one parsed data. It is set before SetAnimation, which picks
        // an animation from it by name.
        sk->skeleton.SetSkeletonData(data);
        sk->state().SetAnimation(0, i % 2 ? "daiji" : "xuli3lian", true);
        sk->state().AddEvent([&](TrackEntry&, const EventData&) { ++events; });
    }
    Engine::Step(1.0f / 60.0f);
    for (auto _ : state) Engine::Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(events);
    // The event handlers hold a reference to the local counter, so the engine is reset while that
    // counter still exists.
    Engine::Reset();
}
BENCHMARK(BM_MotionFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
