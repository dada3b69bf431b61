#pragma once
#include <string>

#include "engine/object/GameObject.h"

// The look-up the store cards bind with: a component on the descendant of that name.
class StoreCards {
public:
    static GameObject* Descendant(GameObject* root, const std::string& name);
    template <typename T>
    static T* Find(GameObject* root, const std::string& name) {
        GameObject* go = Descendant(root, name);
        return go ? go->GetComponent<T>() : nullptr;
    }
};
