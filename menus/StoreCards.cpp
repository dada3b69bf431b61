/*
 * Searches depth first below root, so among objects of the same name the first in child order
 * wins; root itself is not tested.
 */
#include "menus/StoreCards.h"

#include "engine/object/Transform.h"

GameObject* StoreCards::Descendant(GameObject* root, const std::string& name) {
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name == name) return child;
        if (GameObject* found = Descendant(child, name)) return found;
    }
    return nullptr;
}
