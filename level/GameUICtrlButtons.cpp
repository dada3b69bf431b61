// The level screen's buttons: attack, the skip question, the skill buttons and the attack label of
// an armed item, the item hint, the dark board overlays, and the option, special-task and hint
// buttons.
#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "board/BaseRole.h"
#include "board/MapCtrl.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/Pool.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render2d/SpriteRenderer.h"
#include "level/GameUICtrl.h"
#include "level/LevelStart_jxTipsCtrl.h"
#include "menus/UI_Set.h"

namespace {
using UiWidgets::SetShown;
using Cfg = BaseConfigs;
using Kind = GameEquipSkill::EquipmentType;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

constexpr float kSkipTravel = 1500;
// The special-task board is open at kSpTaskOut and tucked away at kSpTaskIn: Btn_spTaskDescClick
// slides it from -347.9 to 462 to hide it and back again to show it.
constexpr float kSpTaskOut = -347.9f;
constexpr float kSpTaskIn = 462;

void PlaySkeleton(E& e, const char* animation, bool loop) {
    if (auto* ske = e.Get<SkeletonGraphic>()) ske->state().SetAnimation(0, animation, loop);
}
}  // namespace

// --- attack and skip -------------------------------------------------------------------------------

void GameUICtrl::Btn_yesStepClick() {
    // Once past the guards, a press takes one of three ways: an armed item uses it up, an empty
    // path opens the skip question, and a path with links sets the hero walking.
    auto& cfg = Configs();
    if (cfg.isPVP_opponentRound || cfg.isPause()) return;
    if (BaseRole* walking = cfg.baseRole.Get(); walking && walking->isAtking) return;  // the path is being walked
    if (DetectionAtkTeach()) return;
    const int n = static_cast<int>(cfg.list_curSelect.size());
    if (cfg.isCanShowChooseTipsBack_Reset) {
        for (const Ref<GameObject>& linked : cfg.list_curSelect)
            if (BaseMapItem* cell = linked ? linked->GetComponent<BaseMapItem>() : nullptr) cell->ShowTips_backIcon(false);
        if (BaseRole* hero = cfg.baseRole.Get())
            if (BaseMapItem* cell = hero->baseMapItem.Get()) cell->ShowTips_backIcon(false);
    }
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) {
        // The clock stops before the three ways part, so it also stands still while the skip
        // question is open; Btn_noSkinAtkClick sets it going again.
        LoopPVPCountDown_Stop();
        cfg.curRoleAtk = cfg.MatchHeroAtk();
    }
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    // True means the item has taken the press. The path still goes to the opponent, but neither
    // the skip question nor DoAtk follows, so an item can act with no cell linked.
    if (equip && equip->UseEquip_ToAtk()) {
        PVP1V1SendAtk();
        return;
    }
    if (n == 0) {
        SetShown(Panel_SkipAtk, true);
        cfg.isCanCtrlRole = false;
        SlideSkipBoard(true, nullptr);
        return;
    }
    PVP1V1SendAtk();
    cfg.AddGameSuccessNumber(7, n, false);
    if (MapCtrl* board = cfg.mapCtrl.Get()) board->HideDangerUnit();
    if (BaseRole* hero = cfg.baseRole.Get()) hero->DoAtk();
}

// The board crosses the screen in one direction: in from x 1500 to 0, out from 0 to -1500. Without
// a board `_then` runs at once, so that HidePanel_SkipAtk still closes the panel.
void GameUICtrl::SlideSkipBoard(bool _in, std::function<void()> _then) {
    GameObject* board = ima_SkipAtkBg.gObject.Get();
    if (!board) {
        if (_then) _then();
        return;
    }
    if (_in) UIMoveTo(board, {kSkipTravel, 0, 0}, {0, 0, 0}, 0.2f, std::move(_then));
    else UIMoveTo(board, {0, 0, 0}, {-kSkipTravel, 0, 0}, 0.2f, std::move(_then));
}

void GameUICtrl::Btn_yesSkinAtkClick() {
    auto& cfg = Configs();
    PVP1V1SendAtk();
    Cfg::PlaySound("BTN1");
    // With no cell linked there is nothing to walk, so RoleAtkCallBack is called directly in place
    // of DoAtk. isAtking is set first, so the callback finds the hero in its attacking state.
    if (BaseRole* hero = cfg.baseRole.Get()) hero->isAtking = true;
    cfg.RoleAtkCallBack();
    SlideSkipBoard(false, [this] { HidePanel_SkipAtk(); });
}

void GameUICtrl::Btn_noSkinAtkClick() {
    Cfg::PlaySound("BTN2");
    // Takes back what the attack press did: control was switched off and, in a match, the clock
    // stopped. Nothing has gone to the opponent yet, so the turn simply goes on.
    Configs().isCanCtrlRole = true;
    LoopPVPCountDown_Resume();
    SlideSkipBoard(false, [this] { HidePanel_SkipAtk(); });
}

void GameUICtrl::HidePanel_SkipAtk() { SetShown(Panel_SkipAtk, false); }

// --- skill buttons ------------------------------------------------------------------------------------

void GameUICtrl::UseSkill(E& _btn, int _slot) {
    // The buttons follow the board: no item is armed or put back while control is off.
    if (!Configs().isCanCtrlRole) return;
    const int id = LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->equipmentUseList[_slot] : 0;
    if (GameEquipSkill* equip = GameEquipSkill::GetInstance()) equip->UseEquip(_btn.gObject.Get(), id, false);
}

// The handlers count 1 to 4, but the slots are 0, 1, 3 and 4: Btn_skill_2Click uses slot 1 and
// Btn_skill_3Click slot 3. `_slot` indexes equipmentUseList directly, so it must be the button's
// slot, not the handler's number.
void GameUICtrl::Btn_skill_1Click() { UseSkill(btn_skill_0, 0); }
void GameUICtrl::Btn_skill_2Click() { UseSkill(btn_skill_1, 1); }
void GameUICtrl::Btn_skill_3Click() { UseSkill(btn_skill_3, 3); }
void GameUICtrl::Btn_skill_4Click() { UseSkill(btn_skill_4, 4); }

void GameUICtrl::UseEquipBtnAtkChange(GameEquipSkill::EquipmentType _equipType, bool _isUse) {
    Text* label = text_atk.eText();
    auto arm = [this, label] {
        PlaySkeleton(ske_atk, "daiji", true);
        SetShown(ima_atkGai, true);
        if (label) label->SetEnabled(true);
    };
    if (!_isUse) {
        // Putting a Medical item back while cells are linked leaves the button ready, since the
        // path can still be attacked; without this return the button would be switched off over a
        // chosen path.
        if (_equipType == Kind::Medical && !Configs().list_curSelect.empty()) return;
        PlaySkeleton(ske_atk, "daiji_2", false);
        SetShown(ima_atkGai, false);
        if (label) {
            label->SetEnabled(false);
            label->SetText(WordStork::GetWord(10151));
        }
        return;
    }
    int word = 10151;
    if (_equipType == Kind::Gun) {
        word = 10150;
    } else if (_equipType == Kind::Spring) {
        word = 10152;
    } else if (_equipType == Kind::Medical) {
        word = 10199;
        if (label && !label->enabled()) arm();
    } else if (_equipType == Kind::Sword) {
        const GameEquipSkill* equip = GameEquipSkill::GetInstance();
        if (equip && equip->cur_EquipID == 2001) arm();
    }
    if (label) label->SetText(WordStork::GetWord(word));
}

void GameUICtrl::ShowUseEquipTips(bool _isShow) {
    SetShown(text_useEquipTips, _isShow);
    const GameEquipSkill* equip = GameEquipSkill::GetInstance();
    // The hint comes from the row of cur_EquipID, so that id must be set before this call. With no
    // row the text is emptied, not left at the last hint.
    const equip_Config* row = equip ? Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(equip->cur_EquipID) : nullptr;
    if (Text* t = text_useEquipTips.eText()) t->SetText(row ? row->tip : "");
}

// --- dark board overlays ------------------------------------------------------------------------------

namespace {
struct Overlay {
    const char* name;
    Vector3 scale;
    Vector3 pos;
};
// The four pieces frame a clear window. For a sprite one unit wide and high, the left piece ends
// at x -0.5 and the right one starts at 6.5; the lower ends at y 1 and the upper starts at 8. That
// leaves a 7 by 7 opening.
constexpr Overlay kOverlays[] = {
    {"_tBlackBg_l", {18, 18, 18}, {-9.5f, 6, 0}},
    {"_tBlackBg_r", {18, 18, 18}, {15.5f, 6, 0}},
    {"_tBlackBg_u", {7, 18, 18}, {3, 17, 0}},
    {"_tBlackBg_d", {7, 18, 18}, {3, -8, 0}},
};
}  // namespace

void GameUICtrl::Show_tBlackBg(bool _isEquip) {
    (void)_isEquip;
    for (const Overlay& o : kOverlays) Change_tBlackBg_show(o.name, true, o.scale, o.pos, "gamescene_black");
}

void GameUICtrl::Hide_tBlackBg(bool _isEquip) {
    (void)_isEquip;
    for (const Overlay& o : kOverlays) Change_tBlackBg_show(o.name, false, o.scale, o.pos, "gamescene_black");
}

// A piece is made on its first showing and from then on found by `_objName` and switched on or
// off. A later call for the same name therefore ignores a new scale, position or sprite, and
// hiding a piece that was never made does nothing.
void GameUICtrl::Change_tBlackBg_show(const std::string& _objName, bool _isShow, const Vector3& _scale,
                                      const Vector3& _pos, const std::string& _sprName) {
    GameObject* layer = Configs().MapOthers.Get();
    if (!layer) return;
    Transform* found = layer->transform()->Find(_objName);
    if (!_isShow) {
        if (found) found->gameObject()->SetActive(false);
        return;
    }
    if (found) {
        found->gameObject()->SetActive(true);
        return;
    }
    GameObject* piece = Pool::GetInstance()->Creat(Pool::SceneObj(_sprName), _pos, layer->transform());
    if (!piece) return;
    piece->name = _objName;
    piece->transform()->SetLocalScale(_scale);
    piece->transform()->SetLocalPosition(_pos);
    piece->transform()->SetEulerAngles({0, 0, 0});
    if (auto* sprite = piece->GetComponent<SpriteRenderer>()) sprite->sortingOrder = 70;
    piece->SetActive(true);
}

// --- option, special task, hint ---------------------------------------------------------------------------

void GameUICtrl::Btn_optionClick() {
    if (!Configs().isCanCtrlRole) return;
    UI_Set::Create(1);  // the settings panel with its quit-level button
}

void GameUICtrl::Btn_spTaskDescClick() {
    // One slide at a time: the flag stays down until the move's end callback raises it, so a quick
    // second press can't start the opposite slide halfway. obj_spTask goes off after the hiding
    // slide but comes on before the showing one, or the move would not be seen.
    if (!isCanClickBtn_spTask) return;
    isCanClickBtn_spTask = false;
    GameObject* desc = ima_spTaskBg.gObject.Get();
    if (isShowSpTaskDesc) {
        isShowSpTaskDesc = false;
        UIMoveTo(desc, {kSpTaskOut, 0, 0}, {kSpTaskIn, 0, 0}, 0.2f, [this] {
            SetShown(obj_spTask, false);
            isCanClickBtn_spTask = true;
        });
    } else {
        isShowSpTaskDesc = true;
        SetShown(obj_spTask, true);
        UIMoveTo(desc, {kSpTaskIn, 0, 0}, {kSpTaskOut, 0, 0}, 0.2f, [this] { isCanClickBtn_spTask = true; });
    }
}

void GameUICtrl::Btn_jxTipsClick() {
    if (!Configs().isCanCtrlRole) return;
    if (LevelStart_jxTipsCtrl* card = ima_levelStart_jxTips.Get()) card->Show(false);
}
