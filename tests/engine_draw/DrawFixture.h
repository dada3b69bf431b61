#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A 540 x 960 headless frame with one canvas (reference 1080 x 1920, so one canvas unit is half a
// pixel), no UI camera, centred on the world origin: screen = canvas * 0.5 + (270, 480).
class DrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        Atlas::Reset();  // the atlas remembers which missing names it has logged
        Random::InitState(7);
        HeadlessBackend::Init(540, 960);
        Font::SetFixedMetrics(true);
        EventSystem::current()->Reset();
        root = GameObject::CreateWith<RectTransform>("UI");
        canvas = root->AddComponent<Canvas>();
    }
    void TearDown() override { Engine::Reset(); }

    static RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    // A rectangle centred at `pos` (canvas units from the parent's centre) of `size`.
    GameObject* Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : root);
        RT(go)->SetSizeDelta(size);
        RT(go)->SetAnchoredPosition(pos);
        return go;
    }
    Image* Solid(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color c = Color::white()) {
        Image* img = Box(name, parent, pos, size)->AddComponent<Image>();
        img->SetColor(c);
        return img;
    }
    static Vector2 ScreenOf(Vector2 canvasPoint) { return canvasPoint * 0.5f + Vector2{270, 480}; }

    void Frame() { HeadlessBackend::Step(1.0f / 60.0f); }
    void Tap(Vector2 screen) {
        Input::PointerDown(screen);
        Frame();
        Input::PointerUp(screen);
        Frame();
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::PointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        Input::PointerUp(to);
        Frame();
    }

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};
