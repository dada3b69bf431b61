#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

class Transform;
class Scene;

// A node of the scene: a Transform (always its first component) plus any number of components.
// Made with GameObject::Create or by instantiating a template; freed at the end of the frame in
// which it is destroyed. Scenes own root objects, parents own their children.
class GameObject final : public Object {
public:
    // A new active object, as a root of the active scene, or as the last child of `parent`.
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    // A new object whose transform is of type T (a RectTransform, say).
    template <typename T>
    static GameObject* CreateWith(const std::string& name, GameObject* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    void SetActive(bool on);

    std::string tag = "Untagged";
    int layer = 0;
    // The template node this object was built from, if any (for cloning live objects).
    std::shared_ptr<const nlohmann::json> sourceNode;

    // Adds a component: Awake runs inside this call when the object is active (otherwise at its
    // first activation), then OnEnable; Start waits for the start pass. Adding a Transform subtype
    // replaces the object's transform, keeping its place in the hierarchy.
    template <typename T> T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Every live component, the transform first.
    std::vector<Component*> components() const;

    // An active object by name ("MapOthers") or by path from a root ("MapOthers/lxtipsPar"),
    // searched in the loaded scenes; null when none.
    static GameObject* Find(const std::string& nameOrPath);

protected:
    void MarkDestroyed() override;

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    // Hierarchy steps for the templates below, which may be compiled before Transform is complete.
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;
    Component* Attach(std::unique_ptr<Component> c);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

#include "engine/object/Transform.h"

template <typename T>
GameObject* GameObject::CreateWith(const std::string& name, GameObject* parent) {
    static_assert(std::is_base_of_v<Transform, T>);
    GameObject* go = Create(name, parent);
    go->AddComponent<T>();
    return go;
}

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto existing = dynamic_cast<T*>(transform_)) return existing;
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->IsAlive())
            if (auto p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->IsAlive())
            if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (int i = 0; i < ChildCount(); ++i)
        if (T* p = ChildAt(i)->template GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return out;
    for (T* p : GetComponents<T>()) out.push_back(p);
    for (int i = 0; i < ChildCount(); ++i) {
        auto sub = ChildAt(i)->template GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (T* p = g->template GetComponent<T>()) return p;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <typename T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}
