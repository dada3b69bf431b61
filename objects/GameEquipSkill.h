#pragma once
#include "core/QuillSingleton.h"

// Minimal stand-in for the level's equipment controller: no item is ever active. Found in the
// loaded scenes or made on first request, as the real controller is.
class GameEquipSkill : public QuillSingleton<GameEquipSkill> {
public:
    enum class EquipmentType { Default = 0, Sword = 1, Gun = 2, Shield = 3, EyeGlass = 4, Spring = 5, Medical = 6 };

    EquipmentType cur_EquipmentType = EquipmentType::Default;
    int cur_EquipID = 0;
    int canSelectObjMaxNumber = 0;

    // Arms the item of a skill button (or puts it back); the stand-in refuses every item.
    virtual void UseEquip(GameObject* _useBtn, int _equipID, bool _isQZ) {
        (void)_useBtn;
        (void)_equipID;
        (void)_isQZ;
    }
    virtual void UseEquip_ToSelect(GameObject* _obj) { (void)_obj; }
    virtual void UseEquip_ToRelieveAll() {}
    virtual void UseEquip_AtkEnd() {}
    virtual bool UseEquip_ToAtk() { return false; }
    virtual bool IsUseGetHurtEquip() { return false; }
    virtual void GameStartUseEquip() {}
    // True when a start-of-level skill runs (it then starts the boss's first strike itself).
    virtual bool AwakeGame() { return false; }
    virtual void GameGetHurtUseEquip() {}
    // True when the equipment blocks a hit on the hero.
    virtual bool GetHurt() { return false; }
};
