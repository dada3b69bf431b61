#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Image;
class Material;

// Greys the UI image on its object while enabled.
class GraySprite : public Component {
public:
    std::shared_ptr<Material> _grayMaterial;
    Ref<Image> _image;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
