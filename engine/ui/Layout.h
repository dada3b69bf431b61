#pragma once
#include "engine/object/Component.h"

class RectTransform;

// Sizes a component reports to layout groups and fitters.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() { return 0; }
    virtual float minHeight() { return 0; }
    virtual float preferredWidth() = 0;
    virtual float preferredHeight() = 0;
    virtual float flexibleWidth() { return -1; }
    virtual float flexibleHeight() { return -1; }
    // Higher priority wins when several components of one object report sizes.
    virtual int layoutPriority() const { return 0; }
};

// Something the layout pass asks to place or size rectangles, top down. Self controllers (content
// size fitters) run before the others on the same object.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
    virtual bool selfController() const { return false; }
};

// Overrides the sizes an object reports (values below 0 are "not set").
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    float minWidth() override { return minWidthValue; }
    float minHeight() override { return minHeightValue; }
    float preferredWidth() override { return preferredWidthValue; }
    float preferredHeight() override { return preferredHeightValue; }
    float flexibleWidth() override { return flexibleWidthValue; }
    float flexibleHeight() override { return flexibleHeightValue; }
    int layoutPriority() const override { return 1; }
    // "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
    // "flexibleHeight".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};

class LayoutUtility {
public:
    // The object's size as its layout elements report it (the highest priority that sets a value;
    // 0 when nothing does).
    static float GetPreferredWidth(RectTransform* rt);
    static float GetPreferredHeight(RectTransform* rt);
    static float GetMinWidth(RectTransform* rt);
    static float GetMinHeight(RectTransform* rt);
    static float GetFlexibleWidth(RectTransform* rt);
    static float GetFlexibleHeight(RectTransform* rt);
    static bool IgnoresLayout(RectTransform* rt);
};

class LayoutRebuilder {
public:
    // Runs the layout pass on the subtree now (sync with parents, controllers, meshes).
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
};
