/*
 * Finds packaged files under one root folder and turns them into typed assets. Load ends in
 * LoadAny, which looks at provided assets first, then the cache, and only then runs the loader
 * registered for the type; the built-in loaders read their bytes through ReadFile and Locate. The
 * maps here have no lock, so callers must not use them from several threads at once.
 */
#include "engine/resources/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/Template.h"

namespace fs = std::filesystem;

namespace {
std::string g_root;
// Keyed by type as well as path, so one path can serve a TextAsset and a Template side by side.
// The type in the key is also what makes the cast from void in Load valid.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> g_cache;
// Kept apart from the cache so that clearing or changing the root leaves these entries in place.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> g_provided;

std::string ExecutableDir() {
    char buf[4096];
    // readlink does not terminate the string, hence the byte held back and the zero written below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    buf[n] = 0;
    return fs::path(buf).parent_path().string();
}

std::string FindRoot() {
    // An empty variable counts as unset. A value that is set is used as it stands, without
    // checking that the folder exists.
    if (const char* env = std::getenv("HEROLINK_RESOURCES"); env && *env) return env;
    std::string exe = ExecutableDir();
    for (fs::path p : {fs::path(exe) / "resources", fs::path(exe).parent_path() / "resources",
                       fs::path(exe) / "../share/herolink/resources"}) {
        // The error_code overloads report a failed lookup as false instead of throwing, so the
        // search moves on to the next candidate.
        std::error_code ec;
        if (!exe.empty() && fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec).string();
    }
    return HEROLINK_RESOURCE_DIR;
}

bool InstallBuiltInLoaders() {
    Resources::RegisterLoader<TextAsset>([](const std::string& path) -> std::shared_ptr<TextAsset> {
        // Extensions are tried in order and the first file found wins, so .xml hides a .json of
        // the same name. The empty one comes last and accepts a path that already carries its
        // extension.
        auto bytes = Resources::ReadFile(path, {".xml", ".json", ".txt", ".bytes", ""});
        if (!bytes) return nullptr;
        auto t = std::make_shared<TextAsset>();
        t->path = path;
        t->text = std::move(*bytes);
        return t;
    });
    Resources::RegisterLoader<Template>([](const std::string& path) -> std::shared_ptr<Template> {
        auto bytes = Resources::ReadFile(path, {".json"});
        if (!bytes) return nullptr;
        std::string error;
        auto t = Template::Parse(*bytes, path, error);
        if (!t) Log::Error(error);
        return t;
    });
    return true;
}
}  // namespace

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders() {
    static std::map<std::type_index, AnyLoader> l;
    return l;
}

const std::string& Resources::root() {
    // Searched for once, on first use, unless SetRoot has already named a folder.
    if (g_root.empty()) g_root = FindRoot();
    return g_root;
}

void Resources::SetRoot(const std::string& dir) {
    g_root = dir;
    // Cached assets came from the old folder and would otherwise keep being served for the same
    // paths.
    g_cache.clear();
}

std::string Resources::Locate(const std::string& path, const std::vector<std::string>& extensions) {
    // Resource paths never leave the content folder.
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return {};
    for (auto& ext : extensions) {
        fs::path p = fs::path(root()) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::optional<std::string> Resources::ReadFile(const std::string& path, const std::vector<std::string>& extensions) {
    std::string file = Locate(path, extensions);
    if (file.empty()) {
        Log::Error(Str("resource not found: ", path, " (in ", root(), ")"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(Str("resource unreadable: ", file));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& path) {
    // A local static runs the installation once, on the first load, with no start-up order to
    // respect.
    static bool builtIns = InstallBuiltInLoaders();
    (void)builtIns;
    auto key = std::make_pair(type, path);
    if (auto it = g_provided.find(key); it != g_provided.end()) return it->second;
    if (auto it = g_cache.find(key); it != g_cache.end()) return it->second;
    auto& loaders = Loaders();
    auto li = loaders.find(type);
    if (li == loaders.end()) {
        Log::Error(Str("no loader for the asset type asked for at ", path));
        return nullptr;
    }
    std::shared_ptr<void> asset = li->second(path);
    // Failures are not cached: asking again runs the loader again, and a file that has appeared
    // since is found.
    if (asset) g_cache[key] = asset;
    return asset;
}

void Resources::ProvideAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
    // Passing null withdraws a provided asset, after which the path falls back to the cache and
    // the loader.
    if (asset)
        g_provided[{type, path}] = std::move(asset);
    else
        g_provided.erase({type, path});
}

void Resources::UnloadUnusedAssets() {
    for (auto it = g_cache.begin(); it != g_cache.end();) {
        // A count of 1 means the cache holds the last reference. An asset held only by another
        // cached asset can survive this pass if its holder comes later in the map.
        if (it->second.use_count() <= 1)
            it = g_cache.erase(it);
        else
            ++it;
    }
}

void Resources::ClearCache() { g_cache.clear(); }
