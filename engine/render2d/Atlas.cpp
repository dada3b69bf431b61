/*
 * Turns sprite names into sprites by way of a JSON index that is read once, on first need. A
 * lookup goes from the sprite cache to the index entry, then to the PNG, and the result is cached
 * under its name. Names that yield no texture are cached too, as empty placeholder sprites. All of
 * this lives in one shared state that Reset replaces.
 */
#include "engine/render2d/Atlas.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
struct Entry {
    std::string file;
    Vector4 border;
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100;
};

struct State {
    bool loaded = false;
    std::map<std::string, Entry> entries;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::set<std::string> reportedMissing;
};
State& S() {
    static State s;
    return s;
}

// Fields that are absent, or arrays of the wrong length, keep their defaults. A value of the wrong
// type throws, which EnsureLoaded catches.
Entry ReadEntry(const nlohmann::json& j) {
    Entry e;
    e.file = j.value("file", "");
    if (j.contains("border") && j["border"].is_array() && j["border"].size() == 4)
        e.border = {j["border"][0].get<float>(), j["border"][1].get<float>(), j["border"][2].get<float>(),
                    j["border"][3].get<float>()};
    if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2)
        e.pivot = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
    e.ppu = j.value("ppu", 100.0f);
    return e;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or broken index is not read again on every lookup; only
    // Reset allows another try.
    s.loaded = true;
    auto text = Resources::ReadFile("Atlas/atlas", {".json"});
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        // When an entry throws, those read before it stay usable and the rest are skipped.
        for (auto& [name, node] : j.at("sprites").items()) s.entries[name] = ReadEntry(node);
    } catch (const std::exception& e) {
        Log::Error(Str("Atlas/atlas.json: ", e.what()));
    }
}

std::shared_ptr<Sprite> Missing(const std::string& name) {
    State& s = S();
    if (s.reportedMissing.insert(name).second) Log::Error(Str("sprite \"", name, "\" is not in the atlas"));
    auto sp = std::make_shared<Sprite>();
    sp->name = name;
    return sp;
}
}  // namespace

std::shared_ptr<Sprite> Atlas::GetSprite(const std::string& name) {
    EnsureLoaded();
    State& s = S();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second;
    auto e = s.entries.find(name);
    std::shared_ptr<Texture> tex;
    if (e != s.entries.end()) {
        std::string file = Resources::root() + "/Atlas/" + e->second.file;
        tex = Texture::LoadPng(file);
    }
    // The placeholder is cached as well, so a failed PNG is not tried again for this name until
    // Reset.
    if (!tex) return s.sprites[name] = Missing(name);
    // Each sprite covers its whole texture, since every entry names its own file.
    auto sp = Sprite::Create(tex, {0, 0, float(tex->width()), float(tex->height())}, e->second.pivot, e->second.ppu);
    sp->name = name;
    sp->border = e->second.border;
    tex->name = name;
    return s.sprites[name] = sp;
}

bool Atlas::Has(const std::string& name) {
    EnsureLoaded();
    // Looks only at the index; the PNG itself may still fail to load.
    return S().entries.count(name) > 0;
}

std::vector<std::string> Atlas::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& [n, e] : S().entries) out.push_back(n);
    return out;
}

void Atlas::Reset() { S() = State{}; }

void Atlas::RegisterLoaders() {
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "Atlas/panel" and "panel"
        // both become "panel".
        auto sp = GetSprite(path.substr(path.rfind('/') + 1));
        return sp->missing() ? nullptr : sp;
    });
    Resources::RegisterLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
        std::string file = Resources::Locate(path, {".png"});
        if (file.empty()) return nullptr;
        return Texture::LoadPng(file);
    });
}
