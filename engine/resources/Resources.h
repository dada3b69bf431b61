#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

// A text file of the packaged content (XML, JSON, plain text).
struct TextAsset {
    std::string path;  // resource path, without extension
    std::string text;
};

// Packaged content by path, without extension: Resources::Load<TextAsset>("Config/Cof_Level").
// Each asset type has a loader; the engine brings text and templates, later layers add sprites,
// clips and the rest with RegisterLoader. Loaded assets are cached until UnloadUnusedAssets.
class Resources {
public:
    // The folder that holds the content. Defaults to $HEROLINK_RESOURCES, else "resources" beside
    // the executable or its parent, else the source tree's.
    static const std::string& root();
    static void SetRoot(const std::string& dir);

    // Full file path of a resource with one of the extensions, or empty when none exists.
    static std::string Locate(const std::string& path, const std::vector<std::string>& extensions);
    // The bytes of a resource file; nullopt (error logged, naming the path) when missing.
    static std::optional<std::string> ReadFile(const std::string& path, const std::vector<std::string>& extensions);

    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }

    // The asset, or null (with an error naming the path) when it is missing or broken.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
    }
    // Serves an asset made in code under a path, as if it were packaged there (one data file can
    // stand for a family of near-identical templates). Provided assets outlive cache clears.
    template <typename T>
    static void Provide(const std::string& path, std::shared_ptr<T> asset) {
        ProvideAny(std::type_index(typeid(T)), path, std::static_pointer_cast<void>(std::move(asset)));
    }
    // Drops the cache entries nothing else holds.
    static void UnloadUnusedAssets();
    static void ClearCache();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, AnyLoader>& Loaders();
    static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
    static void ProvideAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
};
