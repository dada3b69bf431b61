#pragma once
#include <array>
#include <vector>

#include "board/ArcHop.h"
#include "board/BaseConfigs.h"
#include "board/BaseObs.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"

// Six kinds of board object with hit points and a drop-in flight: the box (5022), the hit-point
// stone (5023), the ice block (5031) and the egg sac (5034) break under the hero's path and leave
// a pick-up to be made after the run; the key box (5024) opens only while the hero holds the key
// and books the level's box reward; the key (5025) is taken by the hero and then flies into the
// key box.
class Obs_box : public BaseObs {
public:
    Ref<GameObject> spr_hp_1;
    Ref<GameObject> spr_hp_2;
    Ref<GameObject> childObj;
    bool isDrop = false;
    bool isNeedCreat = false;
    Vector3 startPos{};
    Ref<GameObject> targetObj;
    ArcHop hop;
    Ref<GameObject> creatKeyTipsPar;
    Ref<GameObject> creatKey_tip_sw;
    Ref<GameObject> creatKey_tip_gw;
    std::vector<std::array<int, 2>> tempMoveTargetHWList;
    std::array<int, 2> tempMoveTargetHW{};

    void InitState(int _high, int _wide, int _mapType, const Vector3& _pos, int _hp, bool _isDrop, bool _isNeedCreat);
    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override;
    void Die() override;
    void GetHurt(int _hurt);
    void ShowHp(bool _isShow);
    void ShowCreatKeyTip();
    void ResetOrder();
    // The key has arrived: the lid opens and the open box idles.
    void Open();
    void RecoverThis();

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsKey() const { return mapType == BaseConfigs::MapType_Key; }
    bool IsKeyBox() const { return mapType == BaseConfigs::MapType_KeyBox; }
    // Starts the flight; false (nothing claimed) when no cell can take it.
    bool GetMoveTarget();
    bool RandomGetTarget();
    void ClaimCell(int _high, int _wide);
    void MoveEnd();
    void HitFormerOccupant();
    void Break(const char* _sound, const char* _debris, int _upper, int _drop);
    void OpenKeyBox();
    void ScaleToTargetSca(bool _isPtSca);
};
