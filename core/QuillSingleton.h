#pragma once
#include "core/TypeName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"

// A scene component with one instance per class: found in the loaded scenes or made on first
// request, and gone with its scene.
template <typename T>
class QuillSingleton : public Component {
public:
    static T* GetInstance() {
        if (T* present = m_Instance.Get()) return present;
        m_Instance = FindObjectOfType<T>();
        if (!m_Instance) {
            GameObject* go = GameObject::Create("Singleton of " + FullTypeName<T>());
            m_Instance = go->AddComponent<T>();
        }
        return m_Instance.Get();
    }

    void DestoryInstance() { m_Instance = nullptr; }
    virtual void Init() {}

protected:
    void Awake() override {
        if (!m_Instance) m_Instance = static_cast<T*>(this);
    }

public:
    void OnApplicationQuit() override { m_Instance = nullptr; }

private:
    static inline Ref<T> m_Instance;
};
