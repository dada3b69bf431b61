// Start-up from the first frame to the wait for the server time (tables, derived tables, layers,
// random layers, device-wide save), and one save round trip of an account.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/AccountSave.h"
#include "core/ConfigLoadMgr.h"
#include "core/FirstScene.h"
#include "core/InstallFault.h"
#include "core/LocalSaveMgr.h"
#include "core/MapJsonCreat.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ReadConfigs.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/resources/Resources.h"

namespace {
void FreshCore() {
    Engine::Reset();
    NetworkFrame::SingletonStates::ResetAll();
    Ostframework::ConfigLoadMgr::Reset();
    ReadConfigs::GetInstance().Clear();
    InstallFault::Clear();
    LocalSaveMgr::loaded = false;
}

void BM_StartUpToServerTimeWait(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "herolink_bench_core";
    Application::SetPersistentDataPath(dir.string());
    KeyValueStore::CloseDefault();
    Resources::SetRoot(HEROLINK_RESOURCE_DIR);
    MapJsonCreat::GetInstance().levelJsonFolderPath = dir.string() + "/RandomMapJson/";
    SceneManager::RegisterScene(FirstScene::kName, FirstScene::Build);
    // The first pass writes the random layers; every later start reads them back, as a player's does.
    for (auto _ : state) {
        state.PauseTiming();
        FreshCore();
        state.ResumeTiming();
        SceneManager::LoadScene(FirstScene::kName);
        Engine::Flush();
        Engine::Step(1.0f / 60.0f);
    }
    if (InstallFault::Any()) state.SkipWithError(InstallFault::Summary().c_str());
    FreshCore();
    Log::SetEnabled(true);
    KeyValueStore::CloseDefault();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpToServerTimeWait)->Unit(benchmark::kMillisecond);

void BM_SaveTextRoundTrip(benchmark::State& state) {
    AccountSave save(true);
    for (int id = 1; id <= 30; ++id) save.levelDats[id].completedTask = {1, 2, 3, 4};
    for (int id = 2001; id <= 2012; ++id) save.equipmentLibrary.Set(id, EquipmentDat(id));
    for (int id = 1; id <= 40; ++id) save.taskDats[id].prograss = id;
    std::string error;
    for (auto _ : state) {
        auto back = AccountSave::FromCompressDat(save.ToCompressDat(), error);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_SaveTextRoundTrip)->Unit(benchmark::kMicrosecond);
}  // namespace
