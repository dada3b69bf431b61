/*
 * Builds the lasting objects of the first scene and the shared services object. Build does its
 * work only while no Global instance exists, then calls CreateServices, which can also be called
 * alone and adds just what is lacking.
 */
#include "core/FirstScene.h"

#include "core/AdsMgr.h"
#include "core/AudioMgr.h"
#include "core/FaceBookMgr.h"
#include "core/Global.h"
#include "core/IronSourceMgr.h"
#include "core/JavaTools.h"
#include "core/TalkingDataMgr.h"
#include "core/TimeUpdate.h"
#include "core/VersionCtrl.h"
#include "core/ui/UIMgr.h"
#include "engine/object/SceneManager.h"

bool FirstScene::Built() { return DiruRori::Global::Instance() != nullptr; }

void FirstScene::Build(Scene&) {
    if (Built()) return;
    GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
    GameObject* global = GameObject::Create("Global");
    auto* version = global->AddComponent<VersionCtrl>();
    version->versionCode_android = 1;
    version->versionName_android = "1.0";
    global->AddComponent<TimeUpdate>();
    global->AddComponent<DiruRori::Global>();
    CreateServices();
}

namespace {
template <typename T>
void AddUnlessPresent(GameObject* services) {
    // A service such as FaceBookMgr claims its instance only in Start, so the search also catches
    // one that has been added but has not started yet.
    if (!T::Instance() && FindObjectsOfType<T>().empty()) services->AddComponent<T>();
}
}  // namespace

GameObject* FirstScene::CreateServices() {
    static Ref<GameObject> made;
    GameObject* services = made.Get();
    // The object is kept in a static reference, so later calls fill up the same one instead of
    // making a second.
    if (!services) {
        services = GameObject::Create("Services");
        Object::DontDestroyOnLoad(services);
        made = services;
    }
    AddUnlessPresent<AudioMgr>(services);
    AddUnlessPresent<AdsMgr>(services);
    AddUnlessPresent<IronSourceMgr>(services);
    AddUnlessPresent<TalkingDataMgr>(services);
    AddUnlessPresent<FaceBookMgr>(services);
    AddUnlessPresent<JavaTools>(services);
    return services;
}

void FirstScene::Register() { SceneManager::RegisterScene(kName, Build); }
