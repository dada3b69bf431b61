/*
 * Copies out the live roots, so callers can change the scene while iterating.
 */
#include "engine/object/Scene.h"

#include "engine/object/GameObject.h"

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (GameObject* g : roots_)
        if (g->IsAlive()) out.push_back(g);
    return out;
}
