#pragma once
#include "objects/EquipmentBase.h"

// Sword 2001, the whirl blade: picking it links the eight cells around the hero, each with a
// flying sword over it; the attack drops every sword onto its target for 1. The angry enemies sit
// the turn out.
class Equipment_2001 : public EquipmentBase {
public:
    void Active() override;
    void Logout() override;
    void SelectObj(GameObject* _obj) override;
    bool Use() override;
    Routine AtkLogic();

private:
    // Every flying sword goes back to the pool.
    static void RecycleSwords();
    static void LinkNeighbours(int _skillAtkType);
    bool isStriking = false;
};
