#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

// A content bundle read from the streaming-assets folder: a JSON file naming the resources it
// packs ("assets": resource paths) and, in the root bundle, the manifest of every bundle's
// dependencies ("AssetBundleManifest": {"bundle": ["dependency", ...]}).
class AssetBundle {
public:
    std::string name;
    std::vector<std::string> assets;
    std::map<std::string, std::vector<std::string>> dependencies;
    bool loaded = true;

    // Null (error logged) when the file is missing or is not such a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // The manifest's dependencies of a bundle, empty when it has none.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
    // Forgets the bundle and, with `unloadAllLoadedObjects`, what was loaded from it.
    void Unload(bool unloadAllLoadedObjects);
};
