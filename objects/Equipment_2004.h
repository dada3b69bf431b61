#pragma once
#include <array>
#include <vector>

#include "objects/EquipmentBase.h"

class BaseMapItem;

// Gun 2004, the boomerang: the touched object chooses a line through the hero (its row, its
// column or one of its diagonals); two spinning throws fly outward from the hero along it, one
// cell per 0.3 s, striking every object of the line for 1. The angry enemies sit the turn out.
class Equipment_2004 : public EquipmentBase {
public:
    static constexpr float kStepTime = 0.3f;

    // Every object of the chosen line, and its two sides in board order (top to bottom, left to
    // right): above or left of the hero, below or right of it.
    std::vector<Ref<GameObject>> selectLists;
    std::vector<Ref<GameObject>> selectLists_d_x;
    std::vector<Ref<GameObject>> selectLists_x_d;
    std::array<bool, 2> loopAtkEndList{};
    // The throw of each side (none for a side without objects).
    std::array<Ref<GameObject>, 2> obj_throwList;

    void Active() override;
    void Logout() override;
    void SelectObj(GameObject* _obj) override;
    void RelieveSelectAllObj() override { ClearSelectLists(); }
    bool Use() override;

    void ClearSelectLists();
    // The row of `_curSelectBMI`.
    void DefaultChoose(const BaseMapItem* _curSelectBMI);
    Routine AtkLogic();
    // One step of a side: its throw flies to the next object out from the hero and strikes it;
    // past the last object the side is finished and its throw goes.
    void DoAtk(const std::vector<Ref<GameObject>>& _objList, int index, int _listIndex);

private:
    // Adds the object of a line cell, on the side its position relative to the hero says.
    void AddToLine(int _high, int _wide, bool _isAfterHero);
    void ShowLine();
    bool isStriking = false;
};
