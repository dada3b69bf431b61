#pragma once
#include <string>
#include <vector>

class Component;
class GameObject;
class Scene;

// The engine's bookkeeping of objects: the flat list of components for the per-frame passes, the
// pending starts, activation changes and the end-of-frame destruction. Engine-internal.
class World {
public:
    static void ObjectCreated();
    static void Register(Component* c);
    static void Attached(Component* c);           // sends Awake/OnEnable as the object's state allows
    static void RefreshActive(GameObject* root);  // after SetActive or a parent change
    static void RefreshEnabled(Component* c);     // after SetEnabled
    static void QueueDestroy(GameObject* go);
    static void QueueDestroy(Component* c);
    static void SendDestroyCallbacks(GameObject* go);
    static void SendDestroyCallbacks(Component* c);
    static void FlushDestroyed();
    // Inside a batch (a template being built) no callbacks are sent; the end sends them.
    static void BeginBatch();
    static void EndBatch(GameObject* root);
    static bool InBatch();

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    // Destroys every object of the scene now (callbacks sent, memory freed at the flush).
    static void DestroyScene(Scene& scene);
    // Moves a root object (and its subtree) to the kept scene.
    static void Keep(GameObject* root);
    static size_t ComponentCount();
    static size_t LiveObjectCount();
    static void Reset();
    // Makes a new, empty active scene (the old one must be empty).
    static void ReplaceActiveScene(const std::string& name);

    static Scene* activeScene;
    static Scene* keptScene;

private:
    static void Wake(Component* c);
    static void Sleep(Component* c);
    static void Apply(GameObject* g, bool parentActive, bool callbacks);
    static bool ParentActive(GameObject* g);
    static void Forget(GameObject* go);
    static void FreeTree(GameObject* go);
};
