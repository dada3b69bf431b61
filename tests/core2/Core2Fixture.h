/*
 * Gives each test a known starting state and a few helpers to fill it. SetUp resets the engine,
 * the configuration tables, the save data and the hooks, and points storage at a new folder;
 * TearDown undoes this and removes the folder. Tests then log in an account or add table rows as
 * needed, and move time on with Step.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/AppKeyStore.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/ServerState.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "tests/engine/TestDataFolder.h"

// A clean engine, a fresh data folder, the game's content, empty tables and no account.
class Core2Test : public ::testing::Test {
protected:
    std::filesystem::path dataDir;

    void SetUp() override {
        Engine::Reset();
        // A fixed seed gives every run the same random numbers.
        Random::InitState(11);
        Log::SetEnabled(true);
        dataDir = TestDataFolder::UseFresh("core2");
        AppKeyStore::ForgetKey();
        Resources::SetRoot(GAME_RESOURCES_DIR);
        Resources::ClearCache();
        Ostframework::ConfigLoadMgr::Reset();
        // A fixed server time keeps results free of the machine's own clock.
        ServerState::server_time = DateTime::From(2026, 3, 4, 10, 0, 0, DateTime::Kind::Local);
        LocalSaveMgr::Reset();
        // The hooks are static and may hold references to a test's locals, so they are cleared
        // both before and after each test.
        LocalSaveMgr::savePlayerData = nullptr;
        LocalSaveMgr::ignoreLack = nullptr;
        LocalSaveMgr::storeJump = nullptr;
    }
    void TearDown() override {
        Engine::Reset();
        // The store is closed before its folder is deleted, and after the engine reset.
        KeyValueStore::CloseDefault();
        LocalSaveMgr::Reset();
        LocalSaveMgr::savePlayerData = nullptr;
        LocalSaveMgr::ignoreLack = nullptr;
        LocalSaveMgr::storeJump = nullptr;
        TestDataFolder::Remove(dataDir);
    }

    // A logged-in account on the Tourist channel with id "p1".
    void LogIn(AccountSave record = AccountSave(true)) {
        LocalSaveMgr::globalDat.lastLoginChannel = DiruRori::LoginChannel::Tourist;
        LocalSaveMgr::LoginAccountAdd("p1", "secret");
        LocalSaveMgr::accountDat = std::move(record);
    }

    template <typename T>
    static void AddRow(ConfigManager<T>& mgr, T row) {
        auto p = std::make_shared<T>(std::move(row));
        mgr.dict[p->id] = p;
        mgr.list.push_back(p);
    }
    static void AddEquip(int id, int type, int durable, int autoRepair = 0, int unlock = 0, int quantity = 0) {
        equip_Config row;
        row.id = id;
        row.type = type;
        row.durable = durable;
        row.auto_repair = autoRepair;
        row.unlock = unlock;
        row.quantity = quantity;
        AddRow(Ostframework::ConfigLoadMgr::equipConfigMgr, row);
    }
    // The spine name follows from the id, so hero 7 gets "hero_7".
    static void AddHero(int id, int hp) {
        Cof_Hero row;
        row.id = id;
        row.hp = hp;
        row.spineName = "hero_" + std::to_string(id);
        AddRow(Ostframework::ConfigLoadMgr::heroConfigMgr, row);
    }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Engine::Step(dt);
    }
};
