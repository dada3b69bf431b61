/*
 * Turns JSON text into named states with sorted curves, and samples those curves at a given time.
 * Parse checks the outer object, then reads each state and hands its curves to ReadCurve; one bad
 * curve rejects the whole controller. Sample relies on the key order that ReadCurve sets up.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/JsonAssetLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace {
using nlohmann::json;

// Besides the property, this yields the number of values each of its keys must carry.
bool PropertyFromName(const std::string& s, AnimatorController::Property& p, int& width) {
    using P = AnimatorController::Property;
    static const std::pair<const char*, std::pair<P, int>> table[] = {
        {"position", {P::Position, 3}}, {"scale", {P::Scale, 3}},   {"rotation", {P::Rotation, 3}},
        {"color", {P::Color, 4}},       {"active", {P::Active, 1}},
    };
    for (auto& [name, pw] : table)
        if (s == name) {
            p = pw.first;
            width = pw.second;
            return true;
        }
    return false;
}

bool ReadCurve(const json& c, AnimatorController::Curve& curve, std::string& error) {
    int width = 0;
    if (!c.is_object() || !PropertyFromName(c.value("property", std::string()), curve.property, width)) {
        error = "curve with an unknown property (position, scale, rotation, color or active)";
        return false;
    }
    curve.path = c.value("path", std::string());
    for (const auto& k : c.value("keys", json::array())) {
        // The extra element is the time, so a position key has 4 elements and a colour key has 5.
        if (!k.is_array() || static_cast<int>(k.size()) != width + 1) {
            error = Str("a ", c["property"].get<std::string>(), " key needs a time and ", width, " values");
            return false;
        }
        AnimatorController::Key key{k[0].get<float>(), {0, 0, 0, 1}};
        for (int i = 0; i < width; ++i) key.v[i] = k[i + 1].get<float>();
        curve.keys.push_back(key);
    }
    // Sampling needs ascending times. A stable sort keeps keys of equal time in file order, so two
    // keys at 1.0 make a jump: the first holds at 1.0, the second takes over after it.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}
}  // namespace

// Finds the last key at or before t and the first at or after it, then blends. With 0 at 0 s and
// 100 at 0.4 s, t = 0.1 gives f = 0.25 and a result of 25. Before the first key both pointers stay
// on it, so its value holds.
void AnimatorController::Curve::Sample(float t, float out[4]) const {
    if (keys.empty()) return;
    const Key* a = &keys.front();
    const Key* b = a;
    for (const auto& k : keys) {
        if (k.time <= t) a = &k;
        if (k.time >= t) {
            b = &k;
            break;
        }
        // Past the last key both pointers end on it, which holds the final value.
        b = &k;
    }
    // Equal times would divide by zero, and an Active curve must hold the earlier key instead of
    // blending.
    float f = (b->time > a->time && property != Property::Active) ? (t - a->time) / (b->time - a->time) : 0.0f;
    f = std::clamp(f, 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i) out[i] = a->v[i] + (b->v[i] - a->v[i]) * f;
}

// The pointer leads into the states vector, so it is good only while that vector stays unchanged.
const AnimatorController::State* AnimatorController::Find(const std::string& state) const {
    for (const auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& source,
                                                              std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("states") || !j["states"].is_object()) {
        error = source + ": needs an object with \"states\"";
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = source;
    for (const auto& [name, s] : j["states"].items()) {
        State state;
        state.name = name;
        state.length = s.value("length", 0.0f);
        state.loop = s.value("loop", false);
        for (const auto& cj : s.value("curves", json::array())) {
            Curve curve;
            if (!ReadCurve(cj, curve, error)) {
                error = source + ": state \"" + name + "\": " + error;
                return nullptr;
            }
            state.curves.push_back(std::move(curve));
        }
        c->states.push_back(std::move(state));
    }
    // The JSON library iterates object keys in sorted order, so with states "walk" and "idle" the
    // fallback is "idle", whichever comes first in the text.
    c->defaultState = j.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    return LoadJsonAsset<AnimatorController>(path);
}
