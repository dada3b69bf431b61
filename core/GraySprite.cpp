/*
 * Gives an Image a grey material when enabled and a null one when disabled; Awake fills in only a
 * material or image not already set.
 */
#include "core/GraySprite.h"

#include "engine/render2d/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(GraySprite);

void GraySprite::Awake() {
    if (!_grayMaterial) _grayMaterial = Material::Grey();
    if (!_image) _image = GetComponent<Image>();
}

void GraySprite::OnEnable() {
    if (_image) _image->SetMaterial(_grayMaterial);
}

void GraySprite::OnDisable() {
    if (_image) _image->SetMaterial(nullptr);
}
