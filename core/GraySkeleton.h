#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Material;
class SkeletonGraphic;

// Greys the UI skeleton on its object while enabled.
class GraySkeleton : public Component {
public:
    std::shared_ptr<Material> _grayMaterial;
    Ref<SkeletonGraphic> _graphic;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
