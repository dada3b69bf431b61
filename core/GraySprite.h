#pragma once
#include <memory>

#include "engine/object/Component.h"

class Image;
class Material;

// Greys the UI image on its object while enabled.
class GraySprite : public Component {
public:
    std::shared_ptr<Material> _grayMaterial;
    Image* _image = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
