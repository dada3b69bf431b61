#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

// Scenes are built in code by registered builders. LoadScene destroys the active scene's objects
// (all but those kept with DontDestroyOnLoad) and runs the new scene's builder; during a frame this
// happens at the end of the frame, outside one at once.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    // Forgets a scene's builder (a test that registered its own).
    static void UnregisterScene(const std::string& name);
    static bool HasScene(const std::string& name);
    static void LoadScene(const std::string& name);
    static Scene* GetActiveScene();
    // The scene of objects kept across loads.
    static Scene* GetDontDestroyOnLoadScene();
    // The active scene first, then the kept objects' scene.
    static std::vector<Scene*> GetLoadedScenes();
    // Called after a scene was built.
    static int AddSceneLoaded(std::function<void(Scene&)> fn);
    static void RemoveSceneLoaded(int id);

    static void RunPendingLoad();
    static bool HasPendingLoad();
    static void Reset();
};

// Components of type T on active objects in the loaded scenes, in hierarchy order.
template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Scene* s : SceneManager::GetLoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            auto found = root->GetComponentsInChildren<T>(false);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

template <typename T>
T* FindObjectOfType() {
    for (Scene* s : SceneManager::GetLoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (T* c = root->GetComponentInChildren<T>(false)) return c;
    return nullptr;
}
