#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "objects/EquipmentFunction.h"

// The component base of every equipment item. An item lives on a scene object of its own,
// "equipment", from its pick to the end of its use. The defaults answer as an item that does
// nothing: no start show, no strike of its own, no block; putting it back or ending its use
// destroys its object.
class EquipmentBase : public Component, public EquipmentFunction {
public:
    // Makes the "equipment" object with a new item of class T on it.
    template <typename T>
    static T* Create() {
        GameObject* go = GameObject::Create("equipment");
        return go->AddComponent<T>();
    }

    bool AwakeGame() override { return false; }
    void Active() override {}
    void Logout() override { DestroyItem(); }
    void SelectObj(GameObject* _obj) override { (void)_obj; }
    void RelieveSelectAllObj() override {}
    bool Use() override { return false; }
    bool GetHurt() override { return false; }
    void Recycle() override { DestroyItem(); }

    // The item's icon flies to every board object standing on a cell of map type `_targetID`.
    static void Passive_openingAnimation(int _targetID);
    // Every board object on a cell of map type `_targetID` takes `_atk` from the hero.
    static void Passive_hitTarget(int _targetID, int _atk);

protected:
    void DestroyItem();
    // The hero's skin becomes the active item's and the draw pose `_draw` plays once (the hero
    // goes on to the hold pose by itself).
    static void DrawPose(const std::string& _draw);
    // Board surround darkened (or lightened) and the item's hint shown (or hidden).
    static void ShowAiming(bool _isShow);
};
