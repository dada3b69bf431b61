#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class RectTransform;
class Text;
class Button;
class Image;
class GameSceneTeachHand;

// The level screen, at its least: the board touch, the attack button, the goal counter, the hero's
// hit points, the path's attack value, the start banner and the end of the game. The tutorial and
// the full result screen are not part of it yet: a tutorial step hands control straight to the
// player.
class GameUICtrl : public Component {
public:
    float curGameTeachID = 0;
    Ref<GameObject> curInputMapObj;

    // Builds the level screen on a canvas of its own (the board opens it when it is built).
    static GameUICtrl* Open();
    // The panel's root rectangle, in canvas units.
    Vector2 PanelSize() const;

    // --- the in-level tutorial script (GameUICtrlTeach.cpp) -------------------------------------
    using TeachPath = std::vector<std::array<int, 2>>;
    TeachPath level_1_teachHW_1{{6, 3}, {6, 2}, {7, 1}, {6, 0}, {5, 0}};
    TeachPath level_1_teachHW_2{{4, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {4, 5}};
    TeachPath level_1_teachHW_3{{4, 6}, {3, 6}, {2, 5}, {2, 6}, {1, 6}};
    Ref<GameSceneTeachHand> gameSceneTeachHand;
    virtual void StartShowTeach(float _showID);
    virtual void ShowBtnAtkTeach(int _showID);
    // True when a press of the attack button is taken by the level-1 tutorial (or ignored while
    // control is locked) and must not attack.
    bool DetectionAtkTeach();
    Routine WaitTeach_1(bool _isQzEnd);
    void ShowLevel_1_TeachBlack(const TeachPath& _trachHW);
    void AllHideLevel_1_TeachBlack();
    void DoGameTeachID_1_CallBack();
    void DoGameTeachID_3_CallBack();
    void DoGameTeachID_4_CallBack();
    void DoGameTeachID_5_CallBack();
    void DoGameTeachID_6_CallBack_1();
    virtual void DoGameTeachID_6_CallBack_2();
    void Invoke_DoGameTeachID_6_CallBack_2();
    void Invoke_DoGameTeachID_6_CallBack_3();
    void Invoke_DoGameTeachID_6_CallBack_4();
    virtual void DoGameTeachID_7_CallBack();
    void DoGameTeachID_7_CallBack_1();
    void DoGameTeachID_8_CallBack();
    void DoGameTeachID_8_CallBack_1();
    void DoGameTeach_8D1_CallBack();
    void DoGameTeach_8D1_CallBack_1();
    void DoGameTeachID_10_CallBack();
    void ShowLevelStartBg();
    void DoStartGame();
    // The board touch at a screen point (pixels, origin bottom left); `_isMove` while dragging.
    void DoChooseTarget(const Vector2& _mousePos, bool _isMove = false);
    // Where a finger touches the object in cell (`_high`, `_wide`), in world units.
    Vector3 CellTouchPoint(int _high, int _wide) const;
    // Touches the board object under the world point, as a finger would.
    void ChooseAtWorld(const Vector3& _world, bool _isMove);
    bool DetectionMouseDownInObj(const Vector3& _objPos, float _y, float _areaNum, const Vector3& _touch) const;
    void Btn_yesStepClick();
    virtual void ChooseTargetShow(const Vector3& _v3, int _reduceAtk, bool _isQzLast);
    virtual void HideChooseTargetShow(bool _isDestroyPaths);
    virtual void HideIma_curAtkShowBsShow() {}
    virtual void Reset_curSuccessNumber();
    virtual void GetGameTaskStateShow(int _type) { (void)_type; }
    virtual void SpTaskSuccess(bool _isShow) { (void)_isShow; }
    virtual void AddProp(int _mapType, int _num, int _high, int _wide, int _gemType, bool _isKeyBosReward);
    virtual void ResetRoleHpShow(int _curHp, int _ptHp);
    virtual void ShowFlashingRed();
    virtual void ShowGameEnd(bool _isSuccess);
    virtual void PVPRoundStartShow() {}

    // What the screen shows now (tests and the reviewer's snapshot read these).
    std::string GoalText() const;
    std::string HpText() const;
    std::string AtkText() const;
    bool IsAtkValueShown() const;
    bool IsGameEndShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Build();
    void DragTo(const Vector2& _from, const Vector2& _to);
    void HideBanner();
    void ShowAtkValueAt(const Vector3& _world, int _atk);
    void FlashRed();
    void ShowEndPanel(bool _isSuccess);
    void BookLevelEnd(bool _isSuccess);
    Ref<RectTransform> root;
    Ref<Text> goalText;
    Ref<Text> hpText;
    Ref<Text> atkText;
    Ref<GameObject> atkBadge;
    Ref<GameObject> banner;
    Ref<Image> redFlash;
    Ref<GameObject> endPanel;
    Ref<Text> endText;
    Ref<Button> atkButton;
    bool isChooseTargetShown = false;
    bool touching = false;
    Vector2 lastTouch;
};
