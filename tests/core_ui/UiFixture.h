#pragma once
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include <filesystem>

#include "core/Global.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/TestDataFolder.h"
#include "tests/support/Finger.h"

// A panel script for the test panels: counts its refreshes and may run an action inside one.
class TestPanel : public Component, public DiruRori::UIBase {
public:
    int refreshes = 0;
    bool activeAtFirstRefresh = false;
    std::function<void()> onRefresh;
    void Refresh() override {
        if (refreshes++ == 0) activeAtFirstRefresh = gameObject()->activeSelf();
        if (onRefresh) onRefresh();
    }
};

// A headless 540 x 960 frame, the fixture content (the game's UI templates and atlas plus test
// panels), a fresh panel manager, a fixed seed and an exact 60 Hz step.
class UiTest : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

protected:
    void SetUp() override {
        Engine::Reset();
        Random::InitState(11);
        Resources::SetRoot(CORE_UI_FIXTURES_DIR);
        Resources::ClearCache();
        Atlas::Reset();
        HeadlessBackend::Init(540, 960);
        Time::timeScale = 1.0f;
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        Engine::Reset();
        Log::SetEnabled(true);
        if (dataDir.empty()) KeyValueStore::CloseDefault();
        else TestDataFolder::Remove(dataDir);
    }
    // The application object (tables, texts, the alert and tutorial queues) on a fresh data folder.
    DiruRori::Global* MakeGlobal(bool rocketAnimation = false) {
        dataDir = TestDataFolder::UseFresh("ui");
        auto* global = GameObject::Create("Global")->AddComponent<DiruRori::Global>();
        Step();
        Log::SetEnabled(true);
        global->playRocketAnimation = rocketAnimation;
        DiruRori::UIMgr::Instance()->HideLoadTag();  // not waiting for the server here
        return global;
    }
    std::filesystem::path dataDir;
    DiruRori::UIMgr* MakeManager() {
        GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
        return DiruRori::UIMgr::Instance();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) HeadlessBackend::Step(kDt);
    }
    // A bare canvas for widgets made in code.
    static GameObject* MakeCanvas() {
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        return root;
    }
    static TestPanel* Panel(GameObject* go) { return go ? go->GetComponent<TestPanel>() : nullptr; }
};

// A tap at a screen point (pixels, origin bottom left), over two frames.
inline void Tap(Vector2 screen) { Finger::TapAt(screen); }
