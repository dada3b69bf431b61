#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/AdsMgr.h"
#include "core/AppKeyStore.h"
#include "core/AudioMgr.h"
#include "core/IronSourceMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/LoginChannel.h"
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
#include "engine/services/LocalRewardedVideo.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/UI_Prompt.h"
#include "menus/MenuComponents.h"
#include "net/ServerMgr.h"
#include "tests/engine/TestDataFolder.h"
#include "tests/support/Finger.h"

// The game's content on a fresh data folder, a headless 540 x 960 frame at an exact 60 Hz step, a
// fixed seed, the panel manager and the application object (tables and texts loaded), and a fresh
// local account.
class MenuTest : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

protected:
    DiruRori::UIMgr* ui = nullptr;
    LocalRewardedVideo* video = nullptr;
    std::filesystem::path dataDir;

    void SetUp() override {
        MenuComponents::Registered();
        Engine::Reset();
        Random::InitState(7);
        Time::timeScale = 1.0f;
        dataDir = TestDataFolder::UseFresh("menus");
        AppKeyStore::ForgetKey();
        Resources::SetRoot(GAME_RESOURCES_DIR);
        Resources::ClearCache();
        Atlas::Reset();
        Ostframework::ConfigLoadMgr::Reset();
        ResetSaveHooks();
        ServerState::server_time = DateTime::MinValue();  // the start-up waits: no title panels
        HeadlessBackend::Init(540, 960);
        GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
        ui = DiruRori::UIMgr::Instance();
        GameObject::Create("Global")->AddComponent<DiruRori::Global>();
        Step();
        Log::SetEnabled(true);
        DiruRori::Global::Instance()->playRocketAnimation = false;
        ui->HideLoadTag();
        LocalSaveMgr::globalDat.lastLoginChannel = DiruRori::LoginChannel::Tourist;
        LocalSaveMgr::LoginAccountAdd("p1", "secret");
        LocalSaveMgr::accountDat = AccountSave(true);
    }
    // Sound and the rewarded video (half a second long, watched to the end unless a test says so).
    void MakeServices() {
        auto service = std::make_unique<LocalRewardedVideo>();
        service->length = 0.5f;
        video = service.get();
        RewardedVideo::Install(std::move(service));
        GameObject* go = GameObject::Create("Services");
        go->AddComponent<AudioMgr>();
        go->AddComponent<AdsMgr>();
        go->AddComponent<IronSourceMgr>();
        Step();
    }
    // The account as the key-value store holds it.
    static AccountSave SavedAccount() {
        std::string error;
        auto saved = AccountSave::FromCompressDat(KeyValueStore::Default().GetString(LocalSaveMgr::AccountKey("p1")), error);
        EXPECT_TRUE(saved.has_value()) << error;
        return saved ? *saved : AccountSave();
    }
    // The toast's text while it shows, else empty.
    static std::string PromptShown() {
        UI_Prompt* toast = UI_Prompt::Instance();
        return toast && toast->gameObject()->activeSelf() ? toast->tip_Text->text() : std::string();
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        Engine::Reset();
        if (video) RewardedVideo::Install(std::make_unique<LocalRewardedVideo>());
        KeyValueStore::CloseDefault();
        ResetSaveHooks();
        Ostframework::ConfigLoadMgr::Reset();
        Log::SetEnabled(true);
        TestDataFolder::Remove(dataDir);
    }
    static void ResetSaveHooks() {
        LocalSaveMgr::Reset();
        LocalSaveMgr::savePlayerData = nullptr;
        LocalSaveMgr::ignoreLack = nullptr;
        LocalSaveMgr::storeJump = nullptr;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) HeadlessBackend::Step(kDt);
    }
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    // The screen point over an object's centre.
    static Vector2 ScreenOf(GameObject* go) {
        auto* rt = go->GetComponent<RectTransform>();
        auto corners = rt->GetWorldCorners();
        Vector3 mid = (corners[0] + corners[2]) / 2;
        return rt->GetComponentInParent<Canvas>()->WorldToScreen(mid);
    }
    // A tap at a screen point (pixels, origin bottom left), over two frames.
    static void Tap(Vector2 screen) { Finger::TapAt(screen); }
    static std::string Snapshot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(MENUS_SNAPSHOT_DIR);
        std::filesystem::create_directories(dir);
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(HeadlessBackend::Snapshot(path));
        return path;
    }
};
