/*
 * Parses clip descriptions from JSON and maps playback time to a frame index. Parse reports
 * failure by a null result and an error text.
 */
#include "engine/media/FrameClip.h"

#include "engine/anim/JsonAssetLoader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

// Frames share the duration evenly: with 4 frames over 2 seconds, 1.2 gives index 2. At time 2 the
// division yields 4, which the clamp brings back to 3.
int FrameClip::FrameAt(float time) const {
    if (frames.empty() || duration <= 0) return 0;
    int n = static_cast<int>(frames.size());
    return std::clamp(static_cast<int>(std::floor(time / duration * n)), 0, n - 1);
}

std::shared_ptr<FrameClip> FrameClip::Parse(const std::string& text, const std::string& source, std::string& error) {
    // Passing false turns parse exceptions off; malformed text gives a discarded value instead.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("duration") || !j["duration"].is_number() ||
        j["duration"].get<float>() <= 0) {
        error = source + ": needs an object with a positive \"duration\"";
        return nullptr;
    }
    auto c = std::make_shared<FrameClip>();
    // Without a slash, npos + 1 wraps to 0 and the whole source becomes the name.
    c->name = source.substr(source.find_last_of('/') + 1);
    c->duration = j["duration"].get<float>();
    for (const auto& f : j.value("frames", nlohmann::json::array()))
        if (f.is_string()) c->frames.push_back(f.get<std::string>());
    return c;
}

std::shared_ptr<FrameClip> FrameClip::Load(const std::string& path) { return LoadJsonAsset<FrameClip>(path); }
