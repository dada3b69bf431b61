#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render2d/Sprite.h"

// Sprites by name, from resources/Atlas/atlas.json:
//   { "sprites": { "panel": { "file": "panel.png", "border": [24, 24, 24, 24], "pivot": [0.5, 0.5],
//                             "ppu": 100 }, ... } }
// The PNGs are made by tools/atlas_art from resources/Atlas/art.json. A name the atlas lacks logs an
// error once and yields a missing sprite, which draws nothing.
class Atlas {
public:
    static std::shared_ptr<Sprite> GetSprite(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // Forgets the loaded atlas (tests, or after the content changed).
    static void Reset();
    // Registers the Resources loaders for Sprite ("Atlas/name" or "name") and Texture ("path.png").
    static void RegisterLoaders();
};
