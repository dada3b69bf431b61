#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

// A named event inside an animation, at a time in seconds from the animation's start.
struct EventData {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One animation of a skeleton: its length, its events in time order and the sprite frames that
// draw it (spread evenly over the length).
struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<EventData> events;
    std::vector<std::string> frames;
};

// A look of the skeleton: the tint its frames are drawn with.
struct SkinData {
    std::string name;
    Color tint = Color::white();
};

// Skeleton data as our content stores it: resources/Spine/<name>_SkeletonData.json
//   { "name": "...", "defaultSkin": "default", "skins": [{"name": "default", "tint": "#ffffff"}],
//     "animations": { "daiji": { "duration": 1.0, "events": [{"name": "skill_1", "time": 0.3}],
//                                "frames": ["sprite_a", "sprite_b"] } } }
class SkeletonData {
public:
    std::string name;  // the asset name, e.g. "hero_1_SkeletonData"
    std::string defaultSkin = "default";
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;

    const AnimationData* FindAnimation(const std::string& animation) const;
    const SkinData* FindSkin(const std::string& skin) const;

    // Null with `error` set (naming the source and the fault) for bad data.
    static std::shared_ptr<SkeletonData> Parse(const std::string& json, const std::string& source, std::string& error);
    // Resources::Load of "Spine/<name>_SkeletonData", logging a missing or broken file.
    static std::shared_ptr<SkeletonData> Load(const std::string& path);
};
