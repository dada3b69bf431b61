#pragma once
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace DiruRori {

// Minimal stand-in for the panel manager until the UI framework lands: it opens a panel as an
// empty object named after its template, keeps the open panels by path, counts the loading tag's
// waiters and holds an (always idle) curtain object.
class UIMgr : public Component {
public:
    static UIMgr* Instance() { return _instance.Get(); }

    OrderedMap<std::string, Ref<GameObject>> uiObjs;
    Ref<GameObject> switchAni;
    Ref<GameObject> loadingUI;
    int loadTagCount = 0;

    void UICreate(const std::string& p_path, bool p_uiAni, const std::vector<std::string>& p_desUIPath = {});
    void UIDestroy(const std::string& p_path, bool p_uiAni);
    void ShowLoadTag();
    void HideLoadTag();

protected:
    void Awake() override;

private:
    static inline Ref<UIMgr> _instance;
};

}  // namespace DiruRori
