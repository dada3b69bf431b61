#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render2d/Sprite.h"

// The sprites the frame effects step through: looked up by name in the interface atlas.
namespace FrameSprites {
// The sprite of that name, or null when the atlas has none.
std::shared_ptr<Sprite> Get(const std::string& name);
// "<head><min>" up to "<head><max>", both ends included.
std::vector<std::shared_ptr<Sprite>> Range(const std::string& head, int minIndex, int maxIndex);
// The sprites of the names a template lists.
std::vector<std::shared_ptr<Sprite>> Named(const std::vector<std::string>& names);
}  // namespace FrameSprites
