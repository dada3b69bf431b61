#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/schedule/Routine.h"

class GameObject;
class Transform;
class TemplateContext;

// A behaviour attached to a GameObject. Callbacks, in the order the engine sends them:
// Awake (inside AddComponent/Instantiate, or at the first activation), OnEnable, Start (before the
// first Update the component gets), FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy (and not destroyed).
    bool isActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // --- delayed calls by name -------------------------------------------------------------
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float firstDelay, float interval, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // --- routines --------------------------------------------------------------------------
    // Fails (empty handle, error logged) when the object is inactive or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // The registered type name (as templates name it); the C++ type name otherwise.
    virtual std::string TypeName() const;

    // Reads this component's properties from a template. Unknown keys are ignored.
    virtual void LoadProperties(const nlohmann::json& props, TemplateContext& ctx);

protected:
    friend class GameObject;
    friend class World;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
public:
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

protected:
    void MarkDestroyed() override;
    // Transforms take no part in the per-frame callbacks.
    virtual bool ReceivesCallbacks() const { return true; }

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // OnEnable sent without a matching OnDisable
    bool destroySent_ = false;
    int listIndex_ = -1;       // slot in the engine's flat component list
};

// Schedules a delayed call of a member function, named after it: INVOKE(InvokeAtkNext, 2.2f).
#define INVOKE(method, delay) this->Invoke(#method, (delay), [this] { this->method(); })
#define INVOKE_REPEATING(method, first, interval) \
    this->InvokeRepeating(#method, (first), (interval), [this] { this->method(); })
#define CANCEL_INVOKE(method) this->CancelInvoke(#method)
#define IS_INVOKING(method) this->IsInvoking(#method)

#include "engine/object/GameObject.h"
