#pragma once

class GameObject;

// What every equipment item answers to, in the order the controller calls into an item's life.
class EquipmentFunction {
public:
    virtual ~EquipmentFunction() = default;
    // At level start: true when the item runs a show of its own and starts the boss's first
    // attack itself when it ends.
    virtual bool AwakeGame() = 0;
    // Right after the item is made.
    virtual void Active() = 0;
    // The player puts the item back before using it.
    virtual void Logout() = 0;
    // An object was added to the path while the item is active.
    virtual void SelectObj(GameObject* _obj) = 0;
    // The path was cleared by a tap on the hero.
    virtual void RelieveSelectAllObj() = 0;
    // The attack button: true when the item performs the attack itself.
    virtual bool Use() = 0;
    // The hero is about to take a hit: true when the hit is blocked.
    virtual bool GetHurt() = 0;
    // The use has ended.
    virtual void Recycle() = 0;
};
