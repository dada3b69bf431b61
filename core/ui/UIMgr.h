#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIModule.h"
#include "core/ui/UI_SwitchAnimation.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Camera;
class RectTransform;
class Sprite;

namespace DiruRori {

// Opens, refreshes and closes the panels: templates under "UIPrefabs/" instantiated under the UI
// root, at most one recorded per path, optionally behind the panel-switch curtain. Also counts the
// waiters behind the loading tag and maps screen and world points into the UI.
//
// Its object holds (or gets, when they are missing) the children "UI" (the root of the panels),
// "UI_SwitchAnimation" (the curtain) and "UI_Loading" (the loading tag); a camera object named
// "UICamera" beside it is the UI camera.
class UIMgr : public Component, public SingleInstance<UIMgr> {
public:
    Ref<RectTransform> uiRectTransform;
    Ref<Camera> uiCamera;
    Ref<GameObject> uiParent;
    Ref<UI_SwitchAnimation> switchAni;
    Ref<GameObject> loadingUI;
    int showLoading = 0;
    // The panel component (implementing UIBase) of every open panel, in creation order.
    std::vector<Ref<Component>> uiPool;
    OrderedMap<std::string, Ref<GameObject>> uiObjs;
    std::map<UIModule, std::string> uiPath;

    UIMgr();
    // The template of every module (the initial uiPath).
    static const std::map<UIModule, std::string>& ModulePaths();

    void UICreate(const std::string& p_path, bool p_uiAni, const std::vector<std::string>& p_desUIPath = {});
    void UICreate(UIModule p_module, bool p_uiAni, const std::vector<std::string>& p_desUIPath = {});
    void UIDestroy(const std::string& p_path, bool p_uiAni);
    void UIDestroy(UIModule p_module);
    void UIDestroy();
    void UIRefresh();
    bool IsActive(const std::string& p_prefabPath);

    std::shared_ptr<Sprite> GetSprite(const std::string& p_spriteName) const;
    Vector2 WorldToUIPos(const Vector3& p_worldPos) const;
    Vector2 ScreenToUIPos(Vector2 p_screenPos) const;

    void ShowLoadTag();
    void HideLoadTag();

protected:
    void Awake() override;

private:
    void BindChildren();
    GameObject* ChildOrTemplate(const std::string& name);
    GameObject* Build(const std::string& p_path);
    void Register(GameObject* panel);
    // Forgets panels whose objects were destroyed by other code.
    void Prune();
};

}  // namespace DiruRori
