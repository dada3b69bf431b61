/*
 * Turns names into atlas sprites; a missing name stays in the list as null, so positions still
 * match the request.
 */
#include "core/FrameSprites.h"

#include "engine/render2d/Atlas.h"

namespace FrameSprites {

std::shared_ptr<Sprite> Get(const std::string& name) { return Atlas::Has(name) ? Atlas::GetSprite(name) : nullptr; }

std::vector<std::shared_ptr<Sprite>> Range(const std::string& head, int minIndex, int maxIndex) {
    std::vector<std::shared_ptr<Sprite>> out;
    // Numbers are not padded: head "a_" with 1 to 3 gives a_1, a_2, a_3. A maximum below the
    // minimum gives an empty list.
    for (int i = minIndex; i <= maxIndex; ++i) out.push_back(Get(head + std::to_string(i)));
    return out;
}

std::vector<std::shared_ptr<Sprite>> Named(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const std::string& n : names) out.push_back(Get(n));
    return out;
}

}  // namespace FrameSprites
