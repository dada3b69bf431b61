#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class BaseObs;

// The cell half of every board object: where it stands, what it is, and its per-cell flags. The
// rest of the game reaches a cell's object through here; calls are forwarded by map type to the
// behaviour component on the same object. Types no behaviour answers for make calls do nothing.
class BaseMapItem : public Component {
public:
    int high = 0;
    int wide = 0;
    int mapType = 0;
    bool isHaveKey = false;
    bool isAnger = false;
    int canAngerCD = 0;
    bool isDie = false;
    Ref<GameObject> canAtkChoose;
    Ref<GameObject> tips_backIcon;
    bool isDieClearMapCof = false;
    int AtkThisMapType = 0;
    Ref<GameObject> level_1_gamescene_black;

    void InitState(int _high, int _wide, int _mapType, int _order, bool _isDie);
    void InitState_Key(bool _isHaveKey);
    int CalculateOrder() const { return high * 7 - wide + 3; }
    void ResetOrder(int _order);

    void MouseChoose(bool _isMoveMouse);
    void SelectThis(bool _isAddList);
    void RelieveSelectThis(bool _isInitiative);
    void LastSelected();
    bool GetIsSelect() const;
    void GetHurt(int _hurt, bool _isDieClearMapCof, int _AtkThisMapType, int _atkWide, int _atkHigh);
    void Die();
    void DetectionDoAtk();
    void DoAtk();
    void DoAtkCallBack();
    void ShowAiDa();
    void DoMoveToRole();
    void DoAnger(bool _isAnger);
    int GetCurHp() const { return 1; }
    int GetCurHpAtkChange() const;

    void SetCanAtkChoose(GameObject* _obj);
    void ShowCanAtkChoose(bool _isShow) { (void)_isShow; }
    void ShowTips_backIcon(bool _isShow);
    void Change_level_1_gamescene_black_show(bool _isShow, int _orderAdd);

protected:
    void Awake() override;

private:
    // The behaviour that answers the selection calls for this map type (null when none does).
    BaseObs* SelectionBehaviour() const;
    void MouseChooseEnemy();
    void MouseChooseHero(bool _isMoveMouse);
    void ShowLevel1Teach();
    bool IsDimmed() const;
    void SetOwnSpriteOrder(int order);
};
