#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/E.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "level/PvpAiPath.h"
#include "net/PlayerAtkInfo.h"
#include "objects/GameEquipSkill.h"

class Camera;
class Sprite;
class UIPart_GamePropTY;
class LevelStart_jxTipsCtrl;
class GameSceneTeachHand;

// The level screen (module UIGame, template "UIPrefabs/Panel_Game"): the heads-up display of one
// level run or match. It turns touches into cell choices, shows the link feedback, carries the
// attack and skill buttons, the goal box, the pick-up counters and the start banner, and opens the
// result screen. The rules, the board objects, the equipment, the tutorial and the match reach the
// screen through BaseConfigs::gameUICtrl.
//
// Its parts live in GameUICtrl.cpp (set-up and start), GameUICtrlInput.cpp (board input and link
// feedback), GameUICtrlButtons.cpp (attack, skip and skill buttons), GameUICtrlFeedback.cpp (goal
// flights, hurt flash, state tip, item icons, end of the run), GameUICtrlProps.cpp (pick-up
// counters), GameUICtrlTeach.cpp (the in-level tutorial steps) and GameUICtrlMatch.cpp (the turns of
// a match).
class GameUICtrl : public UIManage, public DiruRori::UIBase {
public:
    static constexpr const char* kPanelPath = "UIPrefabs/Panel_Game";

    // --- widgets, bound by name when the panel is made -------------------------------------------
    E LevelModeUI, ima_sn_z_bg, Ima_state_ptTj, Ima_state_box, Ima_state_vrndz, text_curSuccessNumber, ima_snIcon;
    E ima_levelStart, ima_levelStart_task, text_levelStart_level, text_levelStart_taskNum, text_levelStart_levelName;
    E obj_spTask, ima_spTaskBg, text_spTaskDesc, ima_spTaskSuccess, text_spTaskNum, btn_spTaskDesc, btn_jxTips;
    E text_lt_level, uiPartHeroHp, GameSuccessTips;
    E PVPUI, ima_playerIcon_left, ima_playerIcon_right, playerIcon_left_name, playerIcon_left_state,
        playerIcon_right_name, playerIcon_right_state, tex_pvpCountDown, tex_hpNum_left, tex_hpNum_right;
    E btn_option, obj_UIPart_GamePropTY, obj_selectEnemy, text_sE_doubleHitTimes, ima_canAtkChoose, ima_jinzhizailian;
    E UIPart_bottomMenu, btn_atk, ske_atk, Ima_curAtkShowBs, text_atk, text_doubleHitTimes, ima_atkGai;
    E btn_skill_0, btn_skill_1, btn_skill_3, btn_skill_4;
    E Panel_SkipAtk, ima_SkipAtkBg, btn_yesSkinAtk, btn_noSkinAtk;
    E text_useEquipTips, ima_FlashingRed, StateTips, text_stateTips;
    Ref<Camera> gameCamera;

    // --- state -------------------------------------------------------------------------------------
    std::shared_ptr<Sprite> duihao_sprite;  // the tick of a met special task (set in the template)
    Ref<LevelStart_jxTipsCtrl> ima_levelStart_jxTips;
    bool isCanShowState_1Ani = true;
    bool isShowSpTaskDesc = true;
    bool isCanClickBtn_spTask = true;
    using Cells = std::vector<std::array<int, 2>>;
    using TeachPath = Cells;
    // The level-1 tutorial's hand paths (row from the top, column).
    TeachPath level_1_teachHW_1{{6, 3}, {6, 2}, {7, 1}, {6, 0}, {5, 0}};
    TeachPath level_1_teachHW_2{{4, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {4, 5}};
    TeachPath level_1_teachHW_3{{4, 6}, {3, 6}, {2, 5}, {2, 6}, {1, 6}};
    Ref<GameSceneTeachHand> gameSceneTeachHand;
    float curGameTeachID = 0;
    // Level 2's first-link explanation has run (it runs once a run).
    bool firstLinkExplained = false;
    int cur_gameSceneID = 0;
    Vector3 m_InputStartVec, m_InputFinalVec, mousePositionToScene;
    Ref<GameObject> curInputMapObj, tempInputObj;
    bool isMoveMouse = false;
    int curShowBsIndex = 0;
    std::string str_gameSuccessTips;
    int index_str_gameSuccessTips = 0;
    float gameSuccessTipsItemSize = 0;
    std::function<void()> ShowUsePassiveEquipTipsAction;
    int equTips_changePosY = 0;
    std::map<int, Ref<UIPart_GamePropTY>> UIPart_GamePropTY_Dic;
    int haveUIPart_GamePropTYNumber = 1;
    int pt_pvpCountDown = 30, cur_pvpCountDown = 30;
    Cells pvp1v1AIPath, pvpAI_t_point;
    // The board as the AI's search of this turn read it.
    PvpAiPath::Board pvpAI_board;

    void Refresh() override {}

    // --- set-up and start ---------------------------------------------------------------------------
    void Reset_equipmentUse();
    void Lock_equipmentUse(E& _btn);
    void ShowLevelStart();
    void ShowTask(bool _isShow);
    void Reset_curSuccessNumber();
    void ShowLevelStartBg();
    void ShowLevelStart_1();
    void ShowLevelStart_2();
    void ShowLevelStartJxTips();
    void StartGame();
    void DoStartGame();

    // --- board input and link feedback ---------------------------------------------------------------
    // The touch square of a map type (never tested, or centred `up` above its reference point with
    // half side `half`; `drag` passes the finger's drag flag on to the cell).
    struct TouchSquare {
        bool tested = false;
        float up = 0;
        float half = 0;
        bool drag = true;
    };
    static TouchSquare TouchSquareOf(int _mapType, int _sceneId);
    // The multiplier badge of a path of `_n` links (0 = none) and its select sound.
    static int BadgeIndex(int _n);
    static std::string SelectSound(int _n);
    void Control_PC();
    // The hit test of one screen point (pixels, origin bottom left).
    void DoChooseTarget(const Vector3& _mousePos);
    // The hit test of one board point; ChooseAtWorld hands the cell over as a drag when `_isMove`.
    // `_cellSquaresOnly` leaves out the large squares (door, bosses).
    void ChooseAtBoardPoint(const Vector3& _board, bool _cellSquaresOnly = false);
    void ChooseAtWorld(const Vector3& _world, bool _isMove);
    bool DetectionMouseDownEquObj();
    bool DetectionMouseDownInObj(const Vector3& _objPos, float _y, float _areaNum);
    virtual void ChooseTargetShow(const Vector3& _v3, int _reduceAtk, bool _isQzLast);
    void Reset_lab_sE_doubleHitTimes(bool _isShowCanAtkChoose, bool _isQzLast);
    virtual void HideChooseTargetShow(bool _isDestroyPaths);
    virtual void HideIma_curAtkShowBsShow();
    // Where a finger touches the object in cell (`_high`, `_wide`): the centre of its touch square,
    // in board units.
    Vector3 CellTouchPoint(int _high, int _wide) const;
    // The panel's rectangle, in canvas units.
    Vector2 PanelSize() const;

    // --- buttons -------------------------------------------------------------------------------------
    void Btn_yesStepClick();
    void Btn_yesSkinAtkClick();
    void Btn_noSkinAtkClick();
    void HidePanel_SkipAtk();
    void Btn_skill_1Click();
    void Btn_skill_2Click();
    void Btn_skill_3Click();
    void Btn_skill_4Click();
    void Btn_optionClick();
    void Btn_spTaskDescClick();
    void Btn_jxTipsClick();
    virtual void UseEquipBtnAtkChange(GameEquipSkill::EquipmentType _equipType, bool _isUse);
    void ShowUseEquipTips(bool _isShow);
    void Show_tBlackBg(bool _isEquip);
    void Hide_tBlackBg(bool _isEquip);
    void Change_tBlackBg_show(const std::string& _objName, bool _isShow, const Vector3& _scale, const Vector3& _pos,
                              const std::string& _sprName);

    // --- feedback ------------------------------------------------------------------------------------
    virtual void GetGameTaskStateShow(int _type);
    virtual void SpTaskSuccess(bool _isShow);
    void ShowGameSuccessTips();
    void ShowGameSuccessTips_1();
    void ShowGameSuccessTips_1_1();
    virtual void ShowFlashingRed();
    void HideFlashingRed();
    virtual void ResetRoleHpShow(int _curHp, int _ptHp);
    void ShowUsePassiveEquipTips(const std::string& _stateTipsStr, std::function<void()> _action, int _changePosY);
    void ShowUsePassiveEquipIconAni(const Vector3& _targetPos, int _aniIndex, std::function<void()> _callBack);
    virtual void ShowGameEnd(bool _isSuccess);
    // The pip that stands for the hero's `_hp`-th hit point (clamped to the row), or null.
    GameObject* HeroHpPip(int _hp);

    // --- pick-up counters ------------------------------------------------------------------------------
    virtual void AddProp(int _mapType, int _num, int _high, int _wide, int _gemType, bool _isKeyBosReward);
    UIPart_GamePropTY* CreatNewUIPart_GamePropTY(int _mapType);

    // --- in-level tutorial (GameUICtrlTeach.cpp) ----------------------------------------------------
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

    // --- match turns (GameUICtrlMatch.cpp) -----------------------------------------------------------
    // The pick-up counters at the match group's place for them, clear of the taller board.
    void PlaceCountersForMatch();
    // Both player cards: head, name, turn state; the clock shows a whole turn.
    void ShowPVP1V1Start();
    void PVPStartGame();
    // The own hero's hit points on the left, the other hero's on the right.
    virtual void ResetRoleHpShow_PVP1V1();
    // The opponent's reported hit points; 0 or less fells its hero.
    void PVPReceiveResetRoleHp(int _opponentHp);
    // A turn begins: banner, both states, the own clock or the wait for the opponent; against the
    // AI its path 3 to 5 s later.
    virtual void PVPRoundStartShow();
    void LoopPVPCountDown_Start();
    virtual void LoopPVPCountDown_Stop();
    // The clock goes on from where it was stopped (the skip question answered no).
    void LoopPVPCountDown_Resume();
    void LoopPVPCountDown();
    // The own confirmed path (and the armed equipment) to the opponent, before the hero walks it.
    virtual void PVP1V1SendAtk();
    // The opponent's (or the AI's) path, walked by the hero whose turn it is.
    void PVP1V1ReceiveAtk(const NetworkFrame::PlayerAtkInfo& _playerAtkInfo);
    void PVP1V1_AI_DoAtk();
    void PVPAI_LoopGetPath();
    bool PVPAI_GetPointIsCanMove(int _high, int _wide, const std::array<int, 2>& _areaHW, bool _isFirst) const;
    static bool PVPAI_listIsHaveItem(const Cells& _list, int _high, int _wide);
    virtual void PVP1V1ShowGameEnd(bool _isSuccess);
    // While a human opponent has the turn (and until the server starts the next one), each sign of
    // it restarts this wait; when it runs out the match ends as a win, with a prompt.
    virtual void PVPOpponentWait_Start();
    void PVPOpponentWait_Stop();
    void PVPOpponentWaitTimeOut();
    // The opponent has left the running match, or stopped answering: a win, with a prompt. Nothing
    // once the match has ended.
    void PVPOpponentLeft();
    static constexpr float kOpponentWaitTimeOut = 90.0f;

    // "duihao_sprite": the tick's sprite name.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Bind();
    void HookButtons();
    void SetUpSkillButton(E& _btn, int _slot);
    void TouchCell(int _high, int _wide, int _mapType);
    void PlaySelectFeedback(int _n);
    void SlideSkipBoard(bool _in, std::function<void()> _then);
    void UseSkill(E& _btn, int _slot);
    // A new image under the screen at scale 1, for a flight or an icon.
    GameObject* NewImage(const std::string& _name);
    // Books the run when there is no result screen to commit it.
    void BookLevelEndWithoutResultScreen(bool _isSuccess);
    bool isSelectShown_ = false;
};
