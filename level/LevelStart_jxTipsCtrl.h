#pragma once
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

// The level's hint card (template "UIPrefabs/ima_levelStart_jxTips"), made under the level screen:
// the level's picture and its words (word kWordBase + level id) drop in, can be closed 0.5 s after
// they land, and fly into the hint button when tapped. Its first showing starts play when it closes.
class LevelStart_jxTipsCtrl : public UIManage {
public:
    Ref<GameObject> ima_levelStart_jxTips_bg;
    Ref<GameObject> text_tipsClose;
    static constexpr int kWordBase = 16000;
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
