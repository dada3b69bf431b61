#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/AppKeyStore.h"
#include "core/ConfigLoadMgr.h"
#include "core/InstallFault.h"
#include "core/LocalSaveMgr.h"
#include "core/MapJsonCreat.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ReadConfigs.h"
#include "core/ServerState.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "tests/engine/TestDataFolder.h"

// A clean engine and a clean application core per test: a fresh data folder, the small fixture
// content under tests/core/fixtures, empty tables, the server clock unset, logging on.
class CoreTest : public ::testing::Test {
protected:
    std::filesystem::path dataDir;

    void SetUp() override {
        Engine::Reset();
        Random::InitState(7);
        NetworkFrame::SingletonStates::ResetAll();
        Log::SetEnabled(true);
        dataDir = TestDataFolder::UseFresh("core");
        AppKeyStore::ForgetKey();
        UseContent(CORE_FIXTURES_DIR);
        ServerState::server_time = DateTime::MinValue();
        ServerState::isTestServer = false;
        LocalSaveMgr::globalDat = GlobalSave();
        LocalSaveMgr::loaded = false;
    }
    void TearDown() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        Log::SetEnabled(true);
        TestDataFolder::Remove(dataDir);
    }
    // Points the resources at a content folder and forgets every table read from the last one.
    void UseContent(const std::string& root) {
        Resources::SetRoot(root);
        Resources::ClearCache();
        Ostframework::ConfigLoadMgr::Reset();
        ReadConfigs::GetInstance().Clear();
        InstallFault::Clear();
        MapJsonCreat::GetInstance().levelJsonFolderPath = Application::persistentDataPath() + "/RandomMapJson/";
    }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Engine::Step(dt);
    }
};
