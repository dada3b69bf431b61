#pragma once
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Minimal stand-in for the level screen's controller: the entry points the board calls. The
// level-screen work replaces it with the real panel controller.
class GameUICtrl : public Component {
public:
    float curGameTeachID = 0;
    Ref<GameObject> curInputMapObj;

    virtual void StartShowTeach(float _showID) { curGameTeachID = _showID; }
    virtual void ShowBtnAtkTeach(int _showID) { (void)_showID; }
    virtual void DoGameTeachID_6_CallBack_2() {}
    virtual void ChooseTargetShow(const Vector3& _v3, int _reduceAtk, bool _isQzLast) {
        (void)_v3; (void)_reduceAtk; (void)_isQzLast;
    }
    virtual void HideChooseTargetShow(bool _isDestroyPaths) { (void)_isDestroyPaths; }
    virtual void HideIma_curAtkShowBsShow() {}
    virtual void Reset_curSuccessNumber() {}
    virtual void SpTaskSuccess(bool _isShow) { (void)_isShow; }
    virtual void ShowGameEnd(bool _isSuccess) { (void)_isSuccess; }
    virtual void PVPRoundStartShow() {}
};
