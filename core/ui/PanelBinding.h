#pragma once
#include <string>
#include <vector>

#include "core/ui/E.h"

// The binding step of the generated panel bindings: children found by their path from the panel's
// root. A path the panel lacks is a template fault, logged with the panel's name.
class PanelBinding {
public:
    static GameObject* Child(const Component* panel, const std::string& path);
    // One handle per direct child of the node, in sibling order.
    static std::vector<E> Children(E& node);
    template <typename T>
    static T* Find(const Component* panel, const std::string& path) {
        GameObject* go = Child(panel, path);
        return go ? go->GetComponent<T>() : nullptr;
    }
};
