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

void FirstScene::Build(Scene&) {
    GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
    GameObject* global = GameObject::Create("Global");
    auto* version = global->AddComponent<VersionCtrl>();
    version->versionCode_android = 1;
    version->versionName_android = "1.0";
    global->AddComponent<TimeUpdate>();
    global->AddComponent<DiruRori::Global>();
    CreateServices();
}

GameObject* FirstScene::CreateServices() {
    if (AudioMgr* audio = AudioMgr::Instance()) return audio->gameObject();
    GameObject* services = GameObject::Create("Services");
    Object::DontDestroyOnLoad(services);
    services->AddComponent<AudioMgr>();
    services->AddComponent<AdsMgr>();
    services->AddComponent<IronSourceMgr>();
    services->AddComponent<TalkingDataMgr>();
    services->AddComponent<FaceBookMgr>();
    services->AddComponent<JavaTools>();
    return services;
}

void FirstScene::Register() { SceneManager::RegisterScene(kName, Build); }
