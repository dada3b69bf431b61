#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/ui/E.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class UIPart_gameEndReward;

// The result screen of a level run. Before its first frame it commits the run to the save
// (equipment repair, on a win the fresh random layer, the goals, the designs and the special
// reward, every goods won, then the save); only then does it present it: the board drops in, the
// title plays, the goals pop, the goods appear cell by cell, the key box waits for four taps and
// merges its goods into the cells, and the buttons slide in. A loss offers one revive by rewarded
// video, with a ten-second countdown that taps on the dark area shorten.
class GameEndUICtrl : public UIManage, public SingleInstance<GameEndUICtrl>, public DiruRori::UIBase {
public:
    static constexpr int kReviveSeconds = 10;
    static constexpr float kFirstTick = 1.6f;
    static constexpr float kButtonY = -624.0f;
    static constexpr float kParkedX = 1000.0f;
    static constexpr float kBoardHiddenY = 3000.0f;
    static constexpr float kBoardShownY = -48.0f;
    static constexpr int kKeyBoxTaps = 4;
    // The box's pop on each tap that does not open it: from this scale back to 1.
    static constexpr float kKeyBoxTapPop = 1.15f;
    static constexpr float kKeyBoxTapPopSeconds = 0.15f;
    static constexpr int kChallengeLevels = 1000;
    static constexpr int kShieldDesign = 2044;

    static GameEndUICtrl* GetInstance() { return Instance(); }

    // Bound children.
    E bgPar, bg_fh, bg_fh_black, gameTicket;
    E ima_titleBg, ima_title, Ima_levelRewardBg, content_levelReward;
    std::array<E, 3> ima_taskBg, ima_taskIcon;
    E btn_toJD, btn_toJD_redPoint, btn_toNext, btn_toAgain, btn_j_box, j_box, tex_djkbx;
    E temp_keyBoxReward, content_keyBoxReward;
    E ske_hero, tex_fhCount, btn_fh, tex_failTips, tex_tzfailTips;

    int curJBoxClickIndex = 0;
    int curMuBiaoAniIndex = 0;
    int fhTime = 0;
    std::array<int, 3> game_mubiao_shunxu{0, 1, 2};
    int showRewardIndex = 0;
    std::vector<int> t_gameGetPropDic_keys;
    int otherRewardNoHaveIndex = 0;
    Ref<GameObject> dp;
    int dpIndex_endReward = -1;

    void Refresh() override {}

    // --- commit and presentation ----------------------------------------------------------------
    void GameSuccess();
    void Show_bgParAni();
    void ShowTitleAni();
    void ShowMuBiaoAni();
    void ShowReward();
    void DoShowOtherReward();
    void ShowKeyBoxReward();
    void Btn_j_boxClick();
    void DoShowKeyBoxReward();
    void DoShowKeyBoxReward_1();
    void DoShowKeyBoxReward_2();
    void ShowBtnAni();

    // --- loss, revive and exits -------------------------------------------------------------------
    void GameFail();
    void InvokeShowFhCountDown();
    void FhEnd();
    void Bg_fh_blackcClick();
    void Btn_fhClick();
    void DoFh(bool success);
    void Btn_toJDClick();
    void Btn_toNextClick();
    void Btn_toAgainClick();
    void DestroyUIToUIScene();
    void ShowTeach_dp();
    void ShowTeach_ylzx();
    void ShowTeach_jjzx();
    Routine WaitTeach_1(bool _isQzEnd);

    // The x of each shown goal slot, by how many the level lists (1 to 3).
    static std::vector<float> GoalSlotX(size_t count);
    // The reward cell in slot `index` of a row (null when the slot holds none).
    static UIPart_gameEndReward* CellIn(E& row, int index);
    bool IsRevivePending() const { return reviving_; }

protected:
    void Awake() override;
    void OnEnable() override { TakeInstance(); }
    void Start() override;
    void OnDisable() override { CancelInvoke(); }

private:
    void Commit();
    void LayOutGoals();
    GameObject* Slot(E& row, int index);
    UIPart_gameEndReward* MakeCell(E& row, int index, int goodsId, int count, bool shake);
    void SetCount(int value);
    void SlideButton(E& button, float fromX, float toX);

    bool reviving_ = false;   // the revive video is showing
    bool revived_ = false;    // the one revive of this screen has run
    int titleFrame_ = 0;
};
