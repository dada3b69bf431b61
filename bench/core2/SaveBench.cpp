/*
 * Times two steps on a player's local data: saving one large account and reading the global data
 * back in. Each benchmark first points the application at a temporary folder, closes the default
 * store, resets LocalSaveMgr and logs in an account; this setup stays outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/LocalSaveMgr.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"

namespace {

// A late-game account: every level of six chapters passed with all goals, all equipment made.
AccountSave LateGameAccount() {
    AccountSave s(true);
    for (int id = 1; id <= 60; ++id) s.levelDats.Set(id, LevelDat{{1, 2, 3, 4}});
    for (int id = 2001; id <= 2012; ++id) {
        s.equipmentCAD.push_back(id);
        EquipmentDat item(id);
        item.complete = true;
        item.durability = 10;
        s.equipmentLibrary.Set(id, item);
    }
    // Even ids get true and odd ids false, so both values of the flag are written, 20 times each.
    for (int id = 1; id <= 40; ++id) s.taskDats.Set(id, TaskDat{id, id % 2 == 0});
    for (int id = 1001; id <= 1060; ++id) s.goodsCount.Set(id, id);
    s.heroPool = {3001, 3002, 3007};
    s.unlockLevelId = 61;
    s.unlockChapter = 7;
    return s;
}

void UseTempData() {
    // The process id in the folder name keeps two runs at the same time from sharing a folder.
    auto dir = std::filesystem::temp_directory_path() / ("herolink_core2_bench_" + std::to_string(::getpid()));
    Application::SetPersistentDataPath(dir.string());
    KeyValueStore::CloseDefault();
}

void BM_SaveLateGameAccount(benchmark::State& state) {
    UseTempData();
    LocalSaveMgr::Reset();
    LocalSaveMgr::LoginAccountAdd("bench", "pw");
    // Assigned after the reset and the login, so that neither can replace the large account before
    // the loop saves it.
    LocalSaveMgr::accountDat = LateGameAccount();
    for (auto _ : state) benchmark::DoNotOptimize(LocalSaveMgr::Save());
}
BENCHMARK(BM_SaveLateGameAccount);

void BM_LoadGlobalDat(benchmark::State& state) {
    UseTempData();
    LocalSaveMgr::Reset();
    LocalSaveMgr::LoginAccountAdd("bench", "pw");
    for (auto _ : state) {
        // Cleared in every pass, so each load starts from the not-loaded state that a fresh start
        // has.
        LocalSaveMgr::loaded = false;
        LocalSaveMgr::LoadGlobalDat();
    }
}
BENCHMARK(BM_LoadGlobalDat);

}  // namespace
