#include "core/FirstScene.h"

#include "core/Global.h"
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
}

void FirstScene::Register() { SceneManager::RegisterScene(kName, Build); }
