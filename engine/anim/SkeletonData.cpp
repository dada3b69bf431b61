/*
 * Builds skeleton data from JSON text: skins, then animations with their events and frame names. A
 * fault in an animation or event fails the whole parse, with the message gaining the source name
 * on the way out, while skins without a name are merely skipped. Lookups by name scan the vectors
 * and return pointers into them, so those vectors must not change while such a pointer is in use.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/JsonAssetLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace {
using nlohmann::json;

// The animation's name and duration must already be filled in, as the range check and the messages
// use them.
bool ReadEvents(const json& arr, AnimationData& anim, std::string& error) {
    for (const auto& e : arr) {
        EventData ev;
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            error = "event without a name in animation \"" + anim.name + "\"";
            return false;
        }
        ev.name = e["name"].get<std::string>();
        ev.time = e.value("time", 0.0f);
        ev.intValue = e.value("int", 0);
        ev.floatValue = e.value("float", 0.0f);
        ev.stringValue = e.value("string", std::string());
        // Both ends are allowed, with a tiny tolerance for rounding: in a 1.0 s animation an event
        // at 1.0 passes and one at 1.1 fails.
        if (ev.time < 0 || ev.time > anim.duration + 1e-6f) {
            error = Str("event \"", ev.name, "\" at ", ev.time, " s lies outside animation \"", anim.name, "\" (",
                        anim.duration, " s)");
            return false;
        }
        anim.events.push_back(std::move(ev));
    }
    // Files may list events in any order. The stable sort puts them in time order and keeps events
    // at the same time as the file has them.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const EventData& a, const EventData& b) { return a.time < b.time; });
    return true;
}

bool ReadAnimations(const json& obj, SkeletonData& data, std::string& error) {
    if (!obj.is_object()) {
        error = "\"animations\" must be an object";
        return false;
    }
    for (const auto& [name, a] : obj.items()) {
        AnimationData anim;
        anim.name = name;
        if (!a.is_object() || !a.contains("duration") || !a["duration"].is_number() || a["duration"].get<float>() < 0) {
            error = "animation \"" + name + "\" needs a duration of 0 or more seconds";
            return false;
        }
        anim.duration = a["duration"].get<float>();
        if (a.contains("events") && !ReadEvents(a["events"], anim, error)) return false;
        // Entries that are not strings are dropped, so they do not count towards the number of
        // frames.
        if (a.contains("frames"))
            for (const auto& f : a["frames"])
                if (f.is_string()) anim.frames.push_back(f.get<std::string>());
        data.animations.push_back(std::move(anim));
    }
    return true;
}

// A skin may be a bare string or an object with a name and an optional tint; without a tint it
// stays white.
void ReadSkins(const json& arr, SkeletonData& data) {
    for (const auto& s : arr) {
        SkinData skin;
        skin.name = s.is_string() ? s.get<std::string>() : s.value("name", std::string());
        if (skin.name.empty()) continue;
        if (s.is_object() && s.contains("tint")) Color::TryParseHtml(s["tint"].get<std::string>(), skin.tint);
        data.skins.push_back(std::move(skin));
    }
}
}  // namespace

const AnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

const SkinData* SkeletonData::FindSkin(const std::string& skin) const {
    for (const auto& s : skins)
        if (s.name == skin) return &s;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& source,
                                                  std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = source + ": not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // Without a name in the JSON, the last path part serves: "Spine/hero_1_SkeletonData" gives
    // "hero_1_SkeletonData". With no slash, npos + 1 wraps to 0 and the whole source is used.
    data->name = j.value("name", source.substr(source.find_last_of('/') + 1));
    data->defaultSkin = j.value("defaultSkin", std::string("default"));
    if (j.contains("skins")) ReadSkins(j["skins"], *data);
    // Guarantees that the default skin can be found after parsing, adding a white one at the front
    // if the file does not define it.
    if (!data->FindSkin(data->defaultSkin)) data->skins.insert(data->skins.begin(), SkinData{data->defaultSkin});
    // A file without animations is accepted and yields an empty list.
    if (j.contains("animations") && !ReadAnimations(j["animations"], *data, error)) {
        error = source + ": " + error;
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) { return LoadJsonAsset<SkeletonData>(path); }
