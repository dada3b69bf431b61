/*
 * Places a wall in its cell and gives it a random sprite, using the renderer on the object itself
 * or else one on a child, even an inactive child.
 */
#include "objects/Obs_wall.h"

#include "engine/random/Random.h"
#include "engine/render2d/SpriteRenderer.h"

void Obs_wall::InitState(int _high, int _wide, int _mapType, const Vector3& _pos) {
    PlaceInCell(_high, _wide, _mapType, _pos);
    static const char* const kSprites[] = {"item_icon_10", "item_icon_11", "item_icon_13"};
    // The draw is 1 to 3, which makes the index 0 to 2.
    spritePathName = kSprites[Random::Range(1, 4) - 1];
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) sprite = GetComponentInChildren<SpriteRenderer>(true);
    if (sprite) sprite->SetSprite(spritePathName);
}
