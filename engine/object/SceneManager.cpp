/*
 * Holds the scene builders and swaps the active scene. LoadScene records a request, and
 * RunPendingLoad tears the old scene down, runs the builder and then the loaded callbacks. A
 * request made inside a frame waits for a later RunPendingLoad call; one made during a load is
 * picked up by the running loop.
 */
#include "engine/object/SceneManager.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> b;
    return b;
}
std::string g_pending;
bool g_hasPending = false;
bool g_loading = false;
std::map<int, std::function<void(Scene&)>> g_loaded;
int g_nextLoadedId = 1;
bool g_inFrame = false;
}  // namespace

namespace scene_detail {
void SetInFrame(bool on) { g_inFrame = on; }
}  // namespace scene_detail

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

void SceneManager::UnregisterScene(const std::string& name) { Builders().erase(name); }

bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error(Str("Scene '", name, "' couldn't be loaded because it has not been registered"));
        return;
    }
    // A second request before the load replaces the first: after "A" and then "B", only "B" is
    // built.
    g_pending = name;
    g_hasPending = true;
    if (!g_inFrame && !g_loading) RunPendingLoad();
}

bool SceneManager::HasPendingLoad() { return g_hasPending; }

void SceneManager::RunPendingLoad() {
    while (g_hasPending && !g_loading) {
        g_loading = true;
        std::string name = g_pending;
        // Cleared before the builder runs, so a LoadScene made by the builder or a callback sets
        // it again and the loop takes another turn.
        g_hasPending = false;
        World::DestroyScene(*World::activeScene);
        World::FlushDestroyed();
        World::ReplaceActiveScene(name);
        Scene& scene = *World::activeScene;
        auto it = Builders().find(name);
        // The builder may have been unregistered since the request; nothing is built then.
        if (it != Builders().end() && it->second) it->second(scene);
        // A copy, so callbacks can add or remove entries; such changes count from the next load.
        auto callbacks = g_loaded;
        for (auto& [id, fn] : callbacks) fn(scene);
        g_loading = false;
    }
}

Scene* SceneManager::GetActiveScene() { return World::activeScene; }
Scene* SceneManager::GetDontDestroyOnLoadScene() { return World::keptScene; }
std::vector<Scene*> SceneManager::GetLoadedScenes() { return {World::activeScene, World::keptScene}; }

int SceneManager::AddSceneLoaded(std::function<void(Scene&)> fn) {
    int id = g_nextLoadedId++;
    g_loaded[id] = std::move(fn);
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) { g_loaded.erase(id); }

// Registered builders and the id counter are kept.
void SceneManager::Reset() {
    g_hasPending = false;
    g_pending.clear();
    g_loaded.clear();
}
