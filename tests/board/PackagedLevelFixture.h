#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/board/LevelFixture.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "engine/prefs/KeyValueStore.h"

// A level started from the command line's entry point, with the tables, the save and the random
// enemy layers in a data folder of this process's own below the temporary folder, removed after
// the test.
class PackagedLevelFixture : public LevelTest {
protected:
    std::filesystem::path dataDir;

    void OpenDataFolder(const std::string& _name) {
        NetworkFrame::SingletonStates::ResetAll();
        dataDir = std::filesystem::path(::testing::TempDir()) / (_name + "_" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
        std::filesystem::create_directories(dataDir);
        UseDataFolder(dataDir.string());
        LocalSaveMgr::Reset();
        content.Clear();
    }
    void TearDown() override {
        LevelTest::TearDown();
        BoardAutoPlayer::enabled = false;
        KeyValueStore::CloseDefault();
        LocalSaveMgr::Reset();
        content.Clear();
        std::error_code ignored;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ignored);
    }
};
