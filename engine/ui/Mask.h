#pragma once
#include <optional>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

// Clips its children to its rectangle (axis-aligned on screen). `Mask` also draws its own graphic
// unless showMaskGraphic is false; RectMask2D never draws anything itself.
class RectMask2D : public Component {
public:
    // The clip in screen pixels (bottom-left origin) that the masks above `go` impose; none when
    // no mask encloses it.
    static std::optional<Rect> ClipFor(const GameObject* go);
    Rect ScreenRect() const;
};

class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;
};
