/*
 * Builds the screen that derived tests run on and gives them helpers to step frames, tap and find
 * screen points. SetUp clears shared engine, save and resource state before it creates the
 * managers, so a derived fixture calls it first and adds its own objects afterwards. Time moves
 * when a test steps the headless backend, and input goes through the same screen coordinates that
 * ScreenOf returns. TearDown undoes the shared state, since it would otherwise reach the next test
 * in the process.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameWiring.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/LevelComponents.h"
#include "tests/engine/TestDataFolder.h"
#include "tests/support/Finger.h"

// The game's own content, a headless 540 x 960 frame at an exact 60 Hz, the panel manager and the
// application object on a fresh data folder, and a local account loaded.
class ScreenTest : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

protected:
    std::filesystem::path dataDir;

    void SetUp() override {
        Engine::Reset();
        LevelComponents::Registered();
        // A fixed seed makes the random draws repeat from run to run.
        Random::InitState(5);
        NetworkFrame::SingletonStates::ResetAll();
        Resources::SetRoot(HEROLINK_RESOURCE_DIR);
        Resources::ClearCache();
        Atlas::Reset();
        HeadlessBackend::Init(540, 960);
        Time::timeScale = 1.0f;
        dataDir = TestDataFolder::UseFresh("level");
        LocalSaveMgr::Reset();
        GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
        GameObject::Create("Global")->AddComponent<DiruRori::Global>();
        Step();
        Log::SetEnabled(true);
        DiruRori::Global::Instance()->playRocketAnimation = false;
        ui()->HideLoadTag();
        OpenLocalAccount();
    }
    // A test may end with the time scale at zero, so it is put back first. The store is closed
    // before the data folder is removed.
    void TearDown() override {
        Time::timeScale = 1.0f;
        Engine::Reset();
        KeyValueStore::CloseDefault();
        LocalSaveMgr::Reset();
        Log::SetEnabled(true);
        TestDataFolder::Remove(dataDir);
    }
    static DiruRori::UIMgr* ui() { return DiruRori::UIMgr::Instance(); }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) HeadlessBackend::Step(kDt);
    }
    // The added half rounds to the nearest frame: 0.33 s gives 19.8 + 0.5, cut to 20 frames.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The screen point over the centre of a UI object.
    static Vector2 ScreenOf(GameObject* go) {
        auto* rt = go->GetComponent<RectTransform>();
        // Corners 0 and 2 are opposite, so their midpoint is the centre. The object needs a
        // RectTransform and a canvas to convert through.
        const auto corners = rt->GetWorldCorners();
        return rt->GetComponentInParent<Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    static void Tap(Vector2 screen) { Finger::TapAt(screen); }
    // A panel of the screen underneath, stretched over the UI root.
    static GameObject* MakeScreen(const std::string& name) {
        GameObject* screen = GameObject::CreateWith<RectTransform>(name, ui()->uiParent.Get());
        screen->GetComponent<RectTransform>()->StretchToParent();
        return screen;
    }
    static std::string SnapshotPath(const std::string& name) {
        const std::filesystem::path dir(LEVEL_SNAPSHOT_DIR);
        std::filesystem::create_directories(dir);
        return (dir / (name + ".png")).string();
    }
};
