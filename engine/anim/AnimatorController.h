#pragma once
#include <memory>
#include <string>
#include <vector>

// Keyframed states for an Animator, from resources/Animators/<name>.json:
//   { "defaultState": "idle",
//     "states": { "idle": { "length": 0.4, "loop": false, "curves": [
//         { "path": "child/name", "property": "position", "keys": [[0, 0, 0, 0], [0.4, 100, 0, 0]] } ] } } }
// A key is [time, values...]: position, scale and rotation (Euler degrees) take 3 values, colour
// 4 (r, g, b, a), active 1 (held until the next key). Values between keys are linear.
class AnimatorController {
public:
    enum class Property { Position, Scale, Rotation, Color, Active };
    struct Key {
        float time;
        float v[4];
    };
    struct Curve {
        std::string path;  // "" = the animator's own object
        Property property;
        std::vector<Key> keys;
        // The curve's values at `t`, written into out (as many as the property has).
        void Sample(float t, float out[4]) const;
    };
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        std::vector<Curve> curves;
    };

    std::string name;
    std::string defaultState;
    std::vector<State> states;
    const State* Find(const std::string& state) const;

    static std::shared_ptr<AnimatorController> Parse(const std::string& json, const std::string& source,
                                                     std::string& error);
    // Resources::Load<AnimatorController>, logging a missing or broken file.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
};
