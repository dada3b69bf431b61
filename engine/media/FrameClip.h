#pragma once
#include <memory>
#include <string>
#include <vector>

// A clip of frames with a length: a film (resources/Video/<name>.json) or the animation of a
// model shown in the UI (resources/Models/<name>.json):
//   { "duration": 4.3, "frames": ["landing_0", "landing_1", ...] }
// Frames are spread evenly over the duration; names the atlas lacks draw as placeholders.
class FrameClip {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<std::string> frames;

    // The frame shown at `time` (0 when there are none).
    int FrameAt(float time) const;

    static std::shared_ptr<FrameClip> Parse(const std::string& json, const std::string& source, std::string& error);
    // Resources::Load<FrameClip>, logging a missing or broken file.
    static std::shared_ptr<FrameClip> Load(const std::string& path);
};
