/*
 * Registers the component types during static initialisation, which lets templates name them;
 * referencing Registered() makes the linker take this object file.
 */
#include "engine/render2d/Render2dComponents.h"

#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteMask.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SpriteMask);

bool Render2dComponents::Registered() { return herolink_registered_Camera && herolink_registered_SpriteRenderer; }
