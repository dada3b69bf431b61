/*
 * Supplies the sprite for an animation frame, preferring a named atlas sprite and otherwise
 * painting a placeholder into a texture. Placeholders are cached by owner, frame index and frame
 * count, so each combination is drawn once until Reset empties the cache. ForSkeleton derives
 * those three values from the skeleton's current animation and passes them to Frame.
 */
#include "engine/anim/FrameArt.h"

#include <algorithm>

#include <cmath>
#include <functional>
#include <map>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/math/Mathf.h"
#include "engine/render2d/Atlas.h"
#include "engine/render2d/Sprite.h"
#include "engine/render2d/Texture.h"

namespace {
constexpr int kSize = 96;
std::map<std::string, std::shared_ptr<Sprite>> g_cache;

// Each channel falls between 80 and 207, keeping the body lighter than the dark outline and eyes.
// The low byte is full alpha.
uint32_t Hue(const std::string& owner) {
    size_t h = std::hash<std::string>{}(owner);
    uint32_t r = 80 + (h & 0x7f), g = 80 + ((h >> 8) & 0x7f), b = 80 + ((h >> 16) & 0x7f);
    return r << 24 | g << 16 | b << 8 | 0xff;
}

std::shared_ptr<Sprite> Draw(const std::string& owner, int index, int count) {
    auto tex = std::make_shared<Texture>(kSize, kSize);
    // One full turn is spread over the frames, so the last leads back into the first. Of 4 frames,
    // index 1 has phase pi/2 and shifts the centre by 6 pixels.
    float phase = count > 0 ? 2 * Mathf::PI * static_cast<float>(index) / static_cast<float>(count) : 0.0f;
    float cx = kSize / 2.0f, cy = kSize * 0.55f + 6 * std::sin(phase);
    float rx = kSize * 0.3f * (1 + 0.08f * std::cos(phase)), ry = kSize * 0.3f * (1 - 0.08f * std::cos(phase));
    uint32_t body = Hue(owner);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            // This is the squared distance scaled by the radii: 1 is the ellipse's edge, and
            // pixels beyond it are not written.
            float d = dx * dx + dy * dy;
            bool eye = std::hypot(x - (cx - rx * 0.35f), y - (cy - ry * 0.2f)) < 5 ||
                       std::hypot(x - (cx + rx * 0.35f), y - (cy - ry * 0.2f)) < 5;
            if (d <= 1.0f) tex->SetPixel(x, y, eye ? 0x202020ff : (d > 0.85f ? 0x303030ff : body));
        }
    tex->name = owner;
    return Sprite::Create(tex, {0, 0, static_cast<float>(kSize), static_cast<float>(kSize)});
}
}  // namespace

std::shared_ptr<Sprite> FrameArt::Frame(const std::string& owner, const std::string& frameName, int index, int count) {
    if (!frameName.empty() && Atlas::Has(frameName)) return Atlas::GetSprite(frameName);
    std::string key = owner + "#" + std::to_string(index) + "/" + std::to_string(count);
    auto& s = g_cache[key];
    if (!s) s = Draw(owner, index, count);
    return s;
}

std::shared_ptr<Sprite> FrameArt::ForSkeleton(const SkeletonPlayer& skeleton) {
    const AnimationData* a = skeleton.CurrentAnimation();
    // Each animation of a skeleton gets its own placeholder look.
    std::string owner = (skeleton.skeletonDataAsset ? skeleton.skeletonDataAsset->name : std::string()) + "/" +
                        (a ? a->name : std::string());
    // A negative frame means there is none to name; it becomes index 0 with an empty name, which
    // selects the placeholder.
    int frame = skeleton.CurrentFrame();
    int count = a ? static_cast<int>(std::max<size_t>(a->frames.size(), 1)) : 1;
    return Frame(owner, frame >= 0 ? a->frames[frame] : std::string(), std::max(frame, 0), count);
}

void FrameArt::Reset() { g_cache.clear(); }
