#pragma once

// Registers Camera, SpriteRenderer and SpriteMask with the ComponentRegistry from one object file
// that Graphics always pulls in.
class Render2dComponents {
public:
    static bool Registered();
};
