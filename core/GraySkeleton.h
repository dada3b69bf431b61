#pragma once
#include <memory>

#include "engine/object/Component.h"

class Material;
class SkeletonGraphic;

// Greys the UI skeleton on its object while enabled.
class GraySkeleton : public Component {
public:
    std::shared_ptr<Material> _grayMaterial;
    SkeletonGraphic* _graphic = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
