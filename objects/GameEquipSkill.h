#pragma once
#include "core/QuillSingleton.h"
#include "engine/object/Ref.h"

class EquipmentBase;

// The level's equipment controller: turns a press of a skill button into an active item, tells it
// about every linked object, lets it take over the attack button, ends its use with one point of
// wear, and starts the passive item of the bar at level start or when the hero is hit. Equipment
// is never used in a match.
class GameEquipSkill : public QuillSingleton<GameEquipSkill> {
public:
    enum class EquipmentType { Default = 0, Sword = 1, Gun = 2, Shield = 3, EyeGlass = 4, Spring = 5, Medical = 6 };
    // Slot of the equipment bar that holds the passive item; the others belong to the four
    // skill buttons (slots 0, 1, 3, 4).
    static constexpr int kPassiveSlot = 2;
    static constexpr int kGetHurtEquipID = 2034;

    EquipmentType cur_EquipmentType = EquipmentType::Default;
    EquipmentType atkBtn_EquipmentType = EquipmentType::Default;
    int cur_EquipID = 0;
    int canSelectObjMaxNumber = 0;
    Ref<GameObject> curUseBtn;
    Ref<EquipmentBase> curEquip;
    int lastEquipID = 0;
    // The enemy turn reached its next step while 2034 held it; 2034's end takes that step.
    bool isOherAtkHeld = false;

    // Picks (or, pressed again, puts back) the item `_equipID` of the skill button `_useBtn`.
    // `_isQZ` forces the pick past the opponent's turn and the pause (the passive starts).
    virtual void UseEquip(GameObject* _useBtn, int _equipID, bool _isQZ);
    void GameStartUseEquip();
    // True when a start-of-level show runs (it then starts the boss's first strike itself).
    bool AwakeGame();
    void GameGetHurtUseEquip();
    // True when the equipment blocks a hit on the hero.
    bool GetHurt();
    bool IsUseGetHurtEquip() const { return cur_EquipID == kGetHurtEquipID; }
    void UseEquip_ToSelect(GameObject* _obj);
    void UseEquip_ToRelieveAll();
    // True when the active item performs the attack itself.
    bool UseEquip_ToAtk();
    void UseEquip_AtkEnd();
    void UseSkillBtnChange(bool _isUse, GameObject* _useBtn);
    void UseSkillBtnChange_AtkEnd();

    // Uses left of an item in the account's library; -1 (an error logged) when it is not there.
    static int Durability(int _equipID);

private:
    // Makes the item of `_equipID` when its condition holds; false when the pick is refused.
    bool MakeItem(int _equipID);
    void PlayPickSound(int _equipID) const;
};
