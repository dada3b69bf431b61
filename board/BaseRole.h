#pragma once
#include <string>

#include "board/BaseObs.h"

// The hero. This holds what the rule book and the cells need of it: its registration, its attack
// bonus, its walking flags and its answers to linking. The walk, strikes, hurt, death, revive and
// win are added by the hero's own work.
class BaseRole : public BaseObs {
public:
    int roleID = 0;
    int playerType = 0;
    int default_atk = 0;
    std::string curAniName;
    bool isAtking = false;
    bool isFh = false;

    void MouseChoose() override;
    void SelectThis(bool _isAddList) override;
    void RelieveSelectThis(bool _isInitiative) override;
    void LastSelected() override {}
    // The player tapped the hero whose turn it is: the whole path is cleared.
    void RelieveSelectThis();

    virtual void PlayAnimation(const std::string& _aniName, bool _isLoop, bool _isQz);
    virtual void ResetAniToDaiji(bool _isQZ);
    virtual void ResetOrder(int _order) { (void)_order; }
    virtual void GetHurt(int _atkWide, int _atk) { (void)_atkWide; (void)_atk; }
    virtual void ShowAiDa() {}
    virtual void GameEndPickUpMapSpecialProps() {}

protected:
    void Awake() override;
};
