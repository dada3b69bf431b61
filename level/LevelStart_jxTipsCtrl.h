#pragma once
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

// The level's hint card (template "UIPrefabs/ima_levelStart_jxTips"), made under the level screen:
// drops in, can be closed 0.5 s after it lands, and flies into the hint button when tapped. Its
// first showing starts play when it closes.
class LevelStart_jxTipsCtrl : public UIManage {
public:
    Ref<GameObject> ima_levelStart_jxTips_bg;
    Ref<GameObject> text_tipsClose;
    bool isCanClose = false;
    bool isGameStart = false;

    void Show(bool _isGameStart);
    void Show_1();
    void Show_2();
    void ClickThis();
    void CloseCallBack();

protected:
    void Awake() override;
};
