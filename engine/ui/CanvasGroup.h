#pragma once
#include "engine/object/Component.h"

// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down the tree
// unless `ignoreParentGroups` is set.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object: alpha product, and whether raycasts and interaction pass.
    static float AlphaFor(const GameObject* go);
    static bool InteractableFor(const GameObject* go);
    static bool BlocksRaycastsFor(const GameObject* go);
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
