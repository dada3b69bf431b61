#pragma once
#include <vector>

#include "core/SingleInstance.h"
#include "core/ui/RectToDrawInfo.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// A rectangle drawer for debugging: Draw adds a faint green quad with opaque green edges to the
// overlay. Nothing in the game calls it, so a placed drawer shows nothing.
class DrawRect : public Component, public SingleInstance<DrawRect> {
public:
    Vector2 mMouseStart, mMouseEnd;
    bool mBDrawMouseRect = false;
    std::vector<RectToDrawInfo> rectToDrawInfos;

    void SetDrawInfo(const std::vector<RectToDrawInfo>& toDrawInfos) { rectToDrawInfos = toDrawInfos; }
    void Draw(float startX, float startY, float endX, float endY);

protected:
    void Awake() override { TakeInstance(); }
    void Start() override { mBDrawMouseRect = false; }
};
