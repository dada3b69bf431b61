#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetBundle.h"
#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Loads content bundles from the streaming-assets folder with the bundles they depend on (from the
// root bundle's manifest), counts each bundle's users and unloads a bundle with its last user.
class AssetBundleMgr : public Component, public SingleInstance<AssetBundleMgr> {
public:
    static constexpr const char* kRootBundle = "StandaloneWindows";

    std::shared_ptr<AssetBundle> _rootAb;
    std::shared_ptr<AssetBundle> _rootManifest;
    std::map<std::string, std::shared_ptr<AssetBundle>> abCahe;
    std::map<std::string, int> abClientsCahe;
    // The name of the bundle the routine is loading, empty when none.
    std::string _bundleRequest;
    float _bundleProgress = 0.0f;

    // Resources' folder + "/StreamingAssets".
    static std::string bundlePath();
    void LoadRootBundle();
    std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& p_bundleName);
    void LoadBundle(const std::string& p_bundleName);
    // Loads the bundles one after another, a bundle per frame, without blocking.
    void LoadMulti_Bundle(const std::vector<std::string>& p_bundleNames);
    void UnLoadBundle(const std::string& p_bundleName);
    void SendLoadPrograss();
    void CheckBundleState();

protected:
    void Awake() override;

private:
    std::vector<std::string> Dependencies(const std::string& p_bundleName) const;
    void LoadNow(const std::string& p_bundleName);
    void Release(const std::string& p_bundleName);
    Routine LoadMulti(std::vector<std::string> p_bundleNames);
    Routine LoadAsync(std::string p_bundleName);
};
