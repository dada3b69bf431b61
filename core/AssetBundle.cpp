/*
 * Reads a bundle description from disk into an AssetBundle that holds lists of names, not the
 * resources themselves. LoadFromFile is the way in and hands out shared ownership;
 * GetAllDependencies then answers from the map it filled. Unload only flips a flag and may ask
 * Resources to drop unused assets, so the name lists stay readable afterwards.
 */
#include "core/AssetBundle.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("no bundle at " + path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, which is not an object, so the
    // check below catches both broken text and JSON of another kind.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        Log::Error("the bundle " + path + " is not a JSON object");
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name.
    bundle->name = path.substr(path.find_last_of('/') + 1);
    // A missing key gives the empty default, but a key with a value of the wrong type throws,
    // hence the catch.
    try {
        bundle->assets = j.value("assets", std::vector<std::string>{});
        bundle->dependencies =
            j.value("AssetBundleManifest", std::map<std::string, std::vector<std::string>>{});
    } catch (const nlohmann::json::exception& e) {
        Log::Error("the bundle " + path + " is malformed: " + e.what());
        return nullptr;
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllDependencies(const std::string& bundleName) const {
    auto it = dependencies.find(bundleName);
    return it == dependencies.end() ? std::vector<std::string>{} : it->second;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    loaded = false;
    if (unloadAllLoadedObjects) Resources::UnloadUnusedAssets();
}
