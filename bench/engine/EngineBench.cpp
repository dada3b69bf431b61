/*
 * Times two engine costs: a frame over 2,000 live objects, and making and destroying a tree of 50
 * objects from a parsed template. The small components below supply the per-frame work, and those
 * the template names are registered by type. Each benchmark resets the engine before and after, so
 * neither sees the other's objects.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace {
struct Mover : Component {
    float speed = 1.0f;
    void Update() override { transform()->Translate({speed * 0.001f, 0, 0}); }
};
struct Counter : Component {
    int n = 0;
    void Update() override { ++n; }
};
// Has no Update of its own, so it adds components to the scene without adding behaviour.
struct Idle : Component {};
// The template refers to components by the strings "Mover" and "Idle", so both need registering;
// Counter is added only from code.
REGISTER_COMPONENT(Mover);
REGISTER_COMPONENT(Idle);

// One frame of 2,000 objects with three components each and 500 pending delayed calls.
void BM_FrameWith2000Objects(benchmark::State& state) {
    Engine::Reset();
    std::vector<Counter*> counters;
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("Obj");
        go->AddComponent<Mover>();
        counters.push_back(go->AddComponent<Counter>());
        go->AddComponent<Idle>();
    }
    // The delays run from 1,000,000 to 1,000,499. At 1/60 a step the first would need some 60
    // million frames, so the calls stay pending while frames are timed.
    for (int i = 0; i < 500; ++i) counters[i]->Invoke("Later", 1e6f + i, [] {});
    // One step before the loop keeps first-frame work out of the figures.
    Engine::Step(1.0f / 60.0f);
    for (auto _ : state) Engine::Step(1.0f / 60.0f);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith2000Objects)->Unit(benchmark::kMicrosecond);

std::shared_ptr<Template> FiftyObjectTemplate() {
    // The innermost pair of braces is a key and its value, the next makes an object of it, and the
    // outer one an array holding that object.
    nlohmann::json root = {{"name", "Board"}, {"components", {{{"type", "Idle"}}}}};
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 7; ++r) {
        nlohmann::json row = {{"name", "Row" + std::to_string(r)}};
        nlohmann::json cells = nlohmann::json::array();
        for (int c = 0; c < 6; ++c)
            cells.push_back({{"name", "Cell" + std::to_string(c)},
                             {"transform", {{"position", {c, r, 0}}}},
                             {"components", {{{"type", "Mover"}}, {{"type", "Idle"}}}}});
        row["children"] = cells;
        rows.push_back(row);
    }
    root["children"] = rows;  // 1 + 7 + 42 = 50 objects
    std::string err;
    return Template::Parse(root.dump(), "bench/Board", err);
}

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Engine::Reset();
    auto tmpl = FiftyObjectTemplate();
    for (auto _ : state) {
        GameObject* go = Instantiate(tmpl);
        benchmark::DoNotOptimize(go);
        Object::Destroy(go);
        // Flushed within the timed pass, so destruction that Destroy leaves pending is counted and
        // cannot pile up over the passes.
        Engine::Flush();
    }
    Engine::Reset();
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);
}  // namespace
