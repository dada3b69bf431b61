#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// An endless strip of three backdrop panels 1070 apart: every fixed step each moves by moveSpeed
// (per second); one that has passed -1070 goes round to the far end, keeping its spacing.
class LoopMoveBg : public Component {
public:
    static constexpr float kSpacing = 1070;
    static constexpr int kPanels = 3;

    std::vector<Ref<GameObject>> bgs;
    Vector3 moveSpeed{-1, 0, 0};

    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
};
