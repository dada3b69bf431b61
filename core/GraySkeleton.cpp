/*
 * Shows a skeleton graphic in grey while this component is enabled, and sets its material to null
 * when disabled.
 */
#include "core/GraySkeleton.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render2d/Material.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(GraySkeleton);

void GraySkeleton::Awake() {
    // A material or graphic that is already set is kept.
    if (!_grayMaterial) _grayMaterial = Material::Grey();
    if (!_graphic) _graphic = GetComponent<SkeletonGraphic>();
}

void GraySkeleton::OnEnable() {
    if (_graphic) _graphic->SetMaterial(_grayMaterial);
}

void GraySkeleton::OnDisable() {
    if (_graphic) _graphic->SetMaterial(nullptr);
}
