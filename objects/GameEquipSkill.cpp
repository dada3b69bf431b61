/*
 * Holds the one item in use and passes the game's events on to it. UseEquip picks an item up
 * through MakeItem, or puts the same one away through Logout; in between, selection, attack and
 * hits go to curEquip. UseEquip_AtkEnd finishes a use, and only there is durability charged, so
 * putting an item away costs nothing. At the start of a level GameStartUseEquip has to come before
 * AwakeGame, which plays the show of the item already held.
 */
#include "objects/GameEquipSkill.h"

#include <algorithm>
#include <string>

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameUICtrl.h"
#include "objects/EquipmentBase.h"
#include "objects/Equipment_2001.h"
#include "objects/Equipment_2003.h"
#include "objects/Equipment_2004.h"
#include "objects/Equipment_2010.h"
#include "objects/Equipment_2018.h"
#include "objects/Equipment_2034.h"
#include "objects/Equipment_2037.h"
#include "objects/Equipment_2038.h"
#include "objects/Equipment_2044.h"
#include "objects/Equipment_2052.h"
#include "objects/Equipment_2054.h"
#include "objects/Equipment_2056.h"

namespace {
using Cfg = BaseConfigs;
using Type = GameEquipSkill::EquipmentType;
Cfg& Configs() { return BaseConfigs::GetInstance(); }

enum class Accept { Controllable, NotWalking, Wounded, Always };

// One row per item: its kind (Default for the passives), when a press is accepted, and its class.
struct ItemKind {
    int id;
    Type kind;
    Accept accept;
    EquipmentBase* (*make)();
};

// Gives every item class the same function signature, so that a table row can hold its
// constructor.
template <typename T>
EquipmentBase* Make() {
    return EquipmentBase::Create<T>();
}

constexpr ItemKind kItems[] = {
    {2001, Type::Sword, Accept::Controllable, &Make<Equipment_2001>},
    {2003, Type::Sword, Accept::Controllable, &Make<Equipment_2003>},
    {2004, Type::Gun, Accept::Controllable, &Make<Equipment_2004>},
    {2010, Type::Gun, Accept::Controllable, &Make<Equipment_2010>},
    {2018, Type::Gun, Accept::Controllable, &Make<Equipment_2018>},
    {2044, Type::Shield, Accept::NotWalking, &Make<Equipment_2044>},
    {2052, Type::Shield, Accept::NotWalking, &Make<Equipment_2052>},
    {2054, Type::Spring, Accept::Controllable, &Make<Equipment_2054>},
    {2056, Type::Medical, Accept::Wounded, &Make<Equipment_2056>},
    {2034, Type::Default, Accept::Always, &Make<Equipment_2034>},
    {2037, Type::Default, Accept::Always, &Make<Equipment_2037>},
    {2038, Type::Default, Accept::Always, &Make<Equipment_2038>},
};

// Null for an id that has no row.
const ItemKind* FindItem(int _equipID) {
    for (const ItemKind& item : kItems)
        if (item.id == _equipID) return &item;
    return nullptr;
}

// Tells whether the hero's state allows the pick-up. A wounded-only item needs hp below pt_hp: 2
// of 3 is accepted, 3 of 3 refused. Without a hero NotWalking passes and Wounded fails.
bool Accepted(Accept _accept) {
    const auto& cfg = Configs();
    const BaseRole* hero = cfg.baseRole.Get();
    switch (_accept) {
        case Accept::Controllable: return cfg.isCanCtrlRole;
        case Accept::NotWalking: return !hero || !hero->isAtking;
        case Accept::Wounded: return cfg.isCanCtrlRole && hero && hero->hp < hero->pt_hp;
        case Accept::Always: return true;
    }
    return false;
}

// Gives 0, which matches no passive, while no account is loaded.
int PassiveSlotItem() {
    return LocalSaveMgr::accountDat ? LocalSaveMgr::accountDat->equipmentUseList[GameEquipSkill::kPassiveSlot] : 0;
}

GameUICtrl* Screen() { return Configs().gameUICtrl.Get(); }

// Points into the account's own library, so it holds only as long as that entry stays there. Null
// without an account or an entry.
const EquipmentDat* LibraryItem(int _equipID) {
    if (!LocalSaveMgr::accountDat) return nullptr;
    const auto& library = LocalSaveMgr::accountDat->equipmentLibrary;
    auto it = library.find(_equipID);
    return it == library.end() ? nullptr : &it->second;
}
}  // namespace

// The -1 for an item not found fails the callers' checks just as a used-up item does.
int GameEquipSkill::Durability(int _equipID) {
    if (const EquipmentDat* item = LibraryItem(_equipID)) return item->durability;
    Log::Error("Equipment " + std::to_string(_equipID) + " is on the bar but not in the library");
    return -1;
}

// One call both picks up and puts away, depending on what is held. The game's own starts pass
// `_isQZ` as true and no button, which skips the opponent-round and pause checks but not the
// others.
void GameEquipSkill::UseEquip(GameObject* _useBtn, int _equipID, bool _isQZ) {
    const auto& cfg = Configs();
    if (cfg.isPVP_opponentRound && !_isQZ) return;
    if (_equipID == 0) return;
    if (cfg.isPause() && !_isQZ) return;
    if (cfg.gameType == Cfg::GameType::PVP_PWS_1V1) return;
    // Another item is held: it has to be put away or finished first.
    if (cur_EquipID != 0 && cur_EquipID != _equipID) return;
    if (Durability(_equipID) < 1) return;
    // Must come before MakeItem: an item's Active sets its own limit, which a later reset would
    // wipe out.
    canSelectObjMaxNumber = 0;
    if (cur_EquipID == 0) {
        if (!MakeItem(_equipID)) return;
        // An id without a class passes MakeItem but leaves cur_EquipID at 0, so its button does
        // not switch.
        if (cur_EquipID != 0) UseSkillBtnChange(true, _useBtn);
        lastEquipID = _equipID;
        atkBtn_EquipmentType = cur_EquipmentType;
    } else if (_equipID == lastEquipID) {
        // Kept before the reset below, so the attack button still learns which kind was put away.
        atkBtn_EquipmentType = cur_EquipmentType;
        EquipmentBase* item = curEquip.Get();
        // The slot is emptied before Logout, so a call that comes back from there finds no item
        // held; the local pointer keeps the item within reach.
        curEquip = nullptr;
        cur_EquipmentType = Type::Default;
        cur_EquipID = 0;
        lastEquipID = 0;
        if (item) item->Logout();
        UseSkillBtnChange(false, _useBtn);
    }
    PlayPickSound(_equipID);
    if (GameUICtrl* ui = Screen()) ui->UseEquipBtnAtkChange(atkBtn_EquipmentType, cur_EquipID == _equipID);
}

bool GameEquipSkill::MakeItem(int _equipID) {
    const ItemKind* kind = FindItem(_equipID);
    if (!kind) return true;  // an id without an item class makes nothing
    // A refusal comes before any field is set, so the slot stays empty.
    if (!Accepted(kind->accept)) return false;
    cur_EquipID = _equipID;
    cur_EquipmentType = kind->kind;
    EquipmentBase* item = kind->make();
    // The item is registered before Active runs, so calls made from there already reach it.
    curEquip = item;
    item->Active();
    return true;
}

void GameEquipSkill::PlayPickSound(int _equipID) const {
    const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(_equipID);
    if (!row) return;
    // Runs after the change, so a set kind means the item was just picked up. Passives have kind
    // Default and sound like an item put away; row types outside 1 to 4 are silent.
    const bool picked = cur_EquipmentType != Type::Default;
    if (row->type == 1 || row->type == 2) Cfg::PlaySound(picked ? "equipp_repare" : "equipp_cancel");
    else if (row->type == 3 || row->type == 4) Cfg::PlaySound(picked ? "Equip_install" : "Equip");
}

void GameEquipSkill::UseSkillBtnChange(bool _isUse, GameObject* _useBtn) {
    if (!_useBtn) return;
    // Remembered because UseEquip_AtkEnd gets no button of its own and has to find this one again.
    curUseBtn = _useBtn;
    Transform* button = _useBtn->transform();
    if (Transform* icon = button->Find("icon"))
        if (auto* animator = icon->gameObject()->GetComponent<Animator>())
            animator->Play(_isUse ? "GameUI_UseProp_Show" : "GameUI_UseProp_Hide");
    if (Transform* using_ = button->Find("text_using")) using_->gameObject()->SetActive(_isUse);
}

// Needs the lowered durability and a cur_EquipID that is still set, so it belongs between the two
// in UseEquip_AtkEnd.
void GameEquipSkill::UseSkillBtnChange_AtkEnd() {
    GameObject* button = curUseBtn.Get();
    // A passive item has no button of its own: the last button keeps its counter.
    const ItemKind* kind = FindItem(cur_EquipID);
    const EquipmentDat* item = LibraryItem(cur_EquipID);
    if (!button || !item || !kind || kind->kind == Type::Default) return;
    const int durability = item->durability;
    // The counter is found by position, as the fourth child, so the order of the button's children
    // matters. It reads "x2" with two uses left and is hidden at zero.
    Transform* counter = button->transform()->childCount() > 3 ? button->transform()->GetChild(3) : nullptr;
    if (durability <= 0) {
        if (auto* widget = button->GetComponent<Button>()) widget->SetInteractable(false);
        if (counter) counter->gameObject()->SetActive(false);
    } else if (counter) {
        if (auto* text = counter->gameObject()->GetComponentInChildren<Text>()) text->SetText("x" + std::to_string(durability));
    }
}

// Finishes the use. The slot is cleared before Recycle, since the item destroys itself there, but
// cur_EquipID stays until the charge and the counter have used it; meanwhile UseEquip refuses
// other items. A second call finds the id at 0 and charges nothing.
void GameEquipSkill::UseEquip_AtkEnd() {
    if (EquipmentBase* item = curEquip.Get()) {
        cur_EquipmentType = Type::Default;
        UseSkillBtnChange(false, curUseBtn.Get());
        curEquip = nullptr;
        item->Recycle();
    }
    if (cur_EquipID == 0) return;
    LocalSaveMgr::ReduceEquipmentDurability(cur_EquipID);
    UseSkillBtnChange_AtkEnd();
    if (GameUICtrl* ui = Screen()) ui->UseEquipBtnAtkChange(Type::Default, false);
    cur_EquipID = 0;
}

// Picks up at most one passive. 2037 needs a boss level; 2038 needs a hit-point stone on the map,
// and the return at the first one found keeps several stones from starting it again.
void GameEquipSkill::GameStartUseEquip() {
    const auto& cfg = Configs();
    const int passive = PassiveSlotItem();
    if (passive == 2037 && cfg.isLevelHaveBoss) return UseEquip(nullptr, 2037, true);
    if (passive != 2038) return;
    for (const auto& row : cfg.mapArray)
        if (std::find(row.begin(), row.end(), Cfg::MapType_HpStone) != row.end()) return UseEquip(nullptr, 2038, true);
}

// False when no item is held, so no show runs.
bool GameEquipSkill::AwakeGame() {
    EquipmentBase* item = curEquip.Get();
    if (!item) return false;
    Cfg::PlaySound("Use_bdequip_startGame");
    return item->AwakeGame();
}

// Must run before GetHurt for the new item to block the same hit. A held item, such as a shield,
// keeps the passive from starting. The draw is from 1 to 10, and 6 to 10 succeed: five chances in
// ten.
void GameEquipSkill::GameGetHurtUseEquip() {
    if (cur_EquipID != 0 || PassiveSlotItem() != kGetHurtEquipID) return;
    if (Durability(kGetHurtEquipID) <= 0) return;
    if (Random::Range(1, 11) > 5) UseEquip(nullptr, kGetHurtEquipID, true);
}

// False, when nothing is held or the item does not block, lets the hit through.
bool GameEquipSkill::GetHurt() {
    EquipmentBase* item = curEquip.Get();
    return item && item->GetHurt();
}

void GameEquipSkill::UseEquip_ToSelect(GameObject* _obj) {
    if (EquipmentBase* item = curEquip.Get()) item->SelectObj(_obj);
}

void GameEquipSkill::UseEquip_ToRelieveAll() {
    if (EquipmentBase* item = curEquip.Get()) item->RelieveSelectAllObj();
}

// False means no item took the press; an item may return true without acting, as the guns do on an
// empty path.
bool GameEquipSkill::UseEquip_ToAtk() {
    EquipmentBase* item = curEquip.Get();
    return item && item->Use();
}
