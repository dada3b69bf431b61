#include "core/ui/UIMgr.h"

#include "engine/object/GameObject.h"

namespace DiruRori {

void UIMgr::Awake() {
    _instance = this;
    switchAni = GameObject::Create("UI_SwitchAnimation", gameObject());
    switchAni->SetActive(false);
    loadingUI = GameObject::Create("LoadingUI", gameObject());
    loadingUI->SetActive(false);
}

void UIMgr::UICreate(const std::string& p_path, bool p_uiAni, const std::vector<std::string>& p_desUIPath) {
    (void)p_uiAni;
    std::string name = p_path.substr(p_path.rfind('/') + 1);
    uiObjs.Set(p_path, GameObject::Create(name + "(Clone)", gameObject()));
    for (const std::string& path : p_desUIPath) UIDestroy(path, false);
}

void UIMgr::UIDestroy(const std::string& p_path, bool p_uiAni) {
    (void)p_uiAni;
    if (auto it = uiObjs.find(p_path); it != uiObjs.end()) {
        if (GameObject* panel = it->second.Get()) Object::Destroy(panel);
        uiObjs.erase(p_path);
    }
}

void UIMgr::ShowLoadTag() {
    ++loadTagCount;
    loadingUI->SetActive(true);
}

void UIMgr::HideLoadTag() {
    if (loadTagCount > 0) --loadTagCount;
    if (loadTagCount == 0) loadingUI->SetActive(false);
}

}  // namespace DiruRori
