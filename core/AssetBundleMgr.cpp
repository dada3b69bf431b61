/*
 * Keeps loaded bundles in a cache beside a count of their users. LoadRootBundle has to come first,
 * because the root's manifest is what tells the other methods which dependencies to load or
 * release. Loading goes either at once through LoadBundle or spread over frames through LoadMulti,
 * and both paths end in the same two maps. UnLoadBundle takes the users away again, and Release
 * drops an entry when its count reaches zero.
 */
#include "core/AssetBundleMgr.h"

#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

REGISTER_COMPONENT(AssetBundleMgr);

void AssetBundleMgr::Awake() {
    if (Instance()) Log::Error("单例重复");
    TakeInstance();
}

std::string AssetBundleMgr::bundlePath() { return Resources::root() + "/StreamingAssets"; }

void AssetBundleMgr::LoadRootBundle() {
    // The root bundle's own file carries the manifest, so both pointers share one object.
    _rootAb = AssetBundle::LoadFromFile(bundlePath() + "/" + kRootBundle);
    _rootManifest = _rootAb;
}

std::vector<std::string> AssetBundleMgr::Dependencies(const std::string& p_bundleName) const {
    // Without a root bundle the list is empty, and bundles are then loaded and released alone.
    return _rootManifest ? _rootManifest->GetAllDependencies(p_bundleName) : std::vector<std::string>{};
}

std::shared_ptr<AssetBundle> AssetBundleMgr::GetAssetBundle(const std::string& p_bundleName) {
    if (!abCahe.count(p_bundleName)) LoadBundle(p_bundleName);
    return abCahe[p_bundleName];
}

void AssetBundleMgr::LoadNow(const std::string& p_bundleName) {
    // A failed load is cached as null, so the file is not tried again until the entry is released.
    if (!abCahe.count(p_bundleName)) abCahe[p_bundleName] = AssetBundle::LoadFromFile(bundlePath() + "/" + p_bundleName);
    abClientsCahe[p_bundleName] += 1;
}

// Adds one user to each listed dependency and one to the bundle itself, dependencies first. The
// manifest's list is taken as it stands; the dependencies' own entries are not followed.
void AssetBundleMgr::LoadBundle(const std::string& p_bundleName) {
    for (const std::string& dep : Dependencies(p_bundleName)) LoadNow(dep);
    LoadNow(p_bundleName);
}

void AssetBundleMgr::LoadMulti_Bundle(const std::vector<std::string>& p_bundleNames) {
    StartCoroutine(LoadMulti(p_bundleNames));
}

// The names are taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first suspension.
Routine AssetBundleMgr::LoadMulti(std::vector<std::string> p_bundleNames) {
    for (const std::string& name : p_bundleNames) {
        for (const std::string& dep : Dependencies(name)) co_await LoadAsync(dep);
        co_await LoadAsync(name);
    }
    _bundleRequest.clear();
}

Routine AssetBundleMgr::LoadAsync(std::string p_bundleName) {
    if (!abCahe.count(p_bundleName)) {
        _bundleRequest = p_bundleName;
        _bundleProgress = 0.0f;
        SendLoadPrograss();
        // Waiting here puts the blocking file read into a later frame than the 0 progress message;
        // a cached bundle skips the wait.
        co_await NextFrame{};
        std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(bundlePath() + "/" + p_bundleName);
        _bundleProgress = 1.0f;
        SendLoadPrograss();
        if (!bundle) Log::Error("AssetBundle加载失败：" + p_bundleName);
        abCahe[p_bundleName] = bundle;
    }
    abClientsCahe[p_bundleName] += 1;
}

void AssetBundleMgr::SendLoadPrograss() {
    if (!_bundleRequest.empty()) Log::Info(Str(_bundleRequest, " ", _bundleProgress));
}

// Takes one user away: a count of 2 drops to 1 and the bundle stays, a count of 1 drops to 0 and
// both map entries go. Names without a count are ignored.
void AssetBundleMgr::Release(const std::string& p_bundleName) {
    auto users = abClientsCahe.find(p_bundleName);
    if (users == abClientsCahe.end()) return;
    if (--users->second > 0) return;
    // The cached pointer is null after a failed load, and then there is nothing to unload.
    if (auto bundle = abCahe[p_bundleName]) bundle->Unload(true);
    abCahe.erase(p_bundleName);
    abClientsCahe.erase(users);
}

void AssetBundleMgr::UnLoadBundle(const std::string& p_bundleName) {
    Release(p_bundleName);
    for (const std::string& dep : Dependencies(p_bundleName)) Release(dep);
    Resources::UnloadUnusedAssets();
}

void AssetBundleMgr::CheckBundleState() {
    Log::Info(Str("当前缓存包数量：", abCahe.size()));
    std::string list;
    for (const auto& [name, bundle] : abCahe) list += Str(name, ":", abClientsCahe[name], "@");
    Log::Info("当前缓存包：" + list);
}
