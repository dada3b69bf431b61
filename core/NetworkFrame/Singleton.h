/*
 * Gives each component class T one shared instance, found in the scene or created on first demand.
 * Instance returns the known one, else searches the scene, else calls Create; a component that
 * wakes by itself registers through Awake. The static members exist separately for each T, and
 * SingletonStates can reset them all for a fresh start.
 */
#pragma once
#include <mutex>

#include "core/NetworkFrame/SingletonStates.h"
#include "core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"
#include "engine/time/Time.h"

namespace NetworkFrame {

// A scene component with one instance per class that survives scene loads. Once a component of
// the class has been destroyed, or the application quits, no new one is ever made.
template <typename T>
class Singleton : public Component {
public:
    static T* Instance() {
        // After quitting the reference is returned as it stands, possibly null, so callers have to
        // check it.
        if (applicationIsQuitting) return _instance.Get();
        // The mutex is not recursive and stays held during Create, so code run from there must not
        // call Instance() of the same class.
        std::lock_guard lock(Lock());
        if (T* present = _instance.Get()) return present;
        auto found = FindObjectsOfType<T>();
        // With several components in the scene the first one found is used, and the error is
        // logged.
        if (!found.empty()) _instance = found.front();
        if (found.size() > 1) {
            Log::Error(Str("[Singleton] Something went really wrong - there should never be more than 1 singleton: ",
                           FullTypeName<T>(), "! Reopenning the scene might fix it."));
            return _instance.Get();
        }
        if (found.empty()) return Create();
        Log::Info(Str("[Singleton] ", FullTypeName<T>(), " Using instance of already created ",
                      found.front()->gameObject()->name, "!"));
        return _instance.Get();
    }
    static T* RawInstance() { return _instance.Get(); }
    static bool ApplicationIsQuit() { return applicationIsQuitting; }

    void OnApplicationQuit() override { applicationIsQuitting = true; }

protected:
    // A subclass that overrides this has to call it, as TimeManager does, or its instance is not
    // registered.
    void Awake() override {
        Registered();
        _instance = static_cast<T*>(this);
        // Only a root object is marked; a child shares the fate of its parent.
        if (!transform()->parent()) Object::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static T* Create() {
        double started = Time::realtimeSinceStartup;
        GameObject* go = GameObject::Create();
        _instance = go->AddComponent<T>();
        go->name = FullTypeName<T>();
        Log::Info(Str("[Singleton] An instance of ", FullTypeName<T>(),
                      " is needed in the scene, so it was created with DontDestroyOnLoad in ",
                      Time::realtimeSinceStartup - started, " s."));
        return _instance.Get();
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static void Registered() {
        // The static initialiser runs once per class, so repeated Awake calls do not add further
        // reset functions.
        static bool once = [] {
            SingletonStates::Register([] {
                _instance = nullptr;
                applicationIsQuitting = false;
            });
            return true;
        }();
        (void)once;
    }

    static inline Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
};

}  // namespace NetworkFrame
