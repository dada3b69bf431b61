// One headless frame of a busy screen: 300 world sprites and a panel of 200 UI elements (images,
// labels, buttons, a masked list). The frame (layout, meshes, draw list) must stay under 10% of a
// 60 fps frame, 1.67 ms; painting it in software (snapshots only) is measured on its own.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Graphics.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
const char* kSprites[] = {"enemy_red", "enemy_green", "enemy_blue", "hero", "tile_light", "icon_star"};

void BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({3, 5, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({float(i % 15) * 0.5f, float(i / 15) * 0.5f, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(kSprites[i % 6]);
        sr->sortingOrder = (i * 7) % 23;
    }
}

RectTransform* Child(GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>("E", parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// 201 elements: the panel and 50 cells of a masked grid, each an image, an icon, a label and a button.
void BuildPanel() {
    GameObject* root = GameObject::CreateWith<RectTransform>("UI");
    root->AddComponent<Canvas>();
    RectTransform* panel = Child(root, {0, 0}, {1000, 1600});
    panel->gameObject()->AddComponent<Image>()->SetSprite("panel");
    panel->gameObject()->GetComponent<Image>()->SetType(Image::Type::Sliced);
    panel->gameObject()->AddComponent<RectMask2D>();
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {230, 150};
    grid->spacing = {10, 10};
    for (int i = 0; i < 50; ++i) {
        RectTransform* cell = Child(panel->gameObject(), {0, 0}, {230, 150});
        cell->gameObject()->AddComponent<Image>()->SetSprite("cell_bg");
        Child(cell->gameObject(), {-70, 0}, {80, 80})->gameObject()->AddComponent<Image>()->SetSprite(kSprites[i % 6]);
        Text* t = Child(cell->gameObject(), {40, 30}, {140, 50})->gameObject()->AddComponent<Text>();
        t->SetText("Row " + std::to_string(i) + " <color=#FF9F1C>行</color>");
        RectTransform* b = Child(cell->gameObject(), {40, -30}, {120, 50});
        b->gameObject()->AddComponent<Image>()->SetSprite("button");
        b->gameObject()->AddComponent<Button>();
    }
}

class Scene {
public:
    Scene() {
        Engine::Reset();
        HeadlessBackend::Init(540, 960);
        BuildWorld();
        BuildPanel();
        for (int i = 0; i < 3; ++i) HeadlessBackend::Step();
    }
    ~Scene() { Engine::Reset(); }
};

void BM_HeadlessFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) HeadlessBackend::Step();
    state.counters["quads"] = Graphics::frame().quadCount();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_SoftwarePaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(HeadlessBackend::Capture());
}
BENCHMARK(BM_SoftwarePaint)->Unit(benchmark::kMillisecond);
}  // namespace
