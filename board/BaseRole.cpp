#include "board/BaseRole.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "objects/GameEquipSkill.h"

void BaseRole::Awake() {
    BaseObs::Awake();
    auto& configs = BaseConfigs::GetInstance();
    if (configs.gameType == BaseConfigs::GameType::PVP_PWS_1V1) {
        configs.baseRoleList.emplace_back(this);
        playerType = static_cast<int>(configs.baseRoleList.size()) - 1;
    } else {
        configs.baseRole = this;
    }
}

void BaseRole::MouseChoose() {
    if (isSelect) {
        RelieveSelectThis(true);
        return;
    }
    auto& configs = BaseConfigs::GetInstance();
    if (!configs.DetectionIsCanMouseChoose(high, wide, BaseConfigs::MapType_Player, BaseConfigs::PtEnemyType::Default,
                                           1))
        return;
    if (GameObject* last = configs.lastSelectObj.Get())
        if (auto* cell = last->GetComponent<BaseMapItem>()) cell->LastSelected();
    SelectThis(true);
}

void BaseRole::SelectThis(bool _isAddList) {
    auto& configs = BaseConfigs::GetInstance();
    isSelect = true;
    if (baseMapItem && baseMapItem->isHaveKey) configs.ShowKeyBoxHp(true);
    configs.SelectGameTarget(BaseConfigs::MapType_Player, gameObject(), _isAddList, -1);
    if (_isAddList) selectIndex = static_cast<int>(configs.list_curSelect.size()) - 1;
}

void BaseRole::RelieveSelectThis(bool _isInitiative) {
    if (_isInitiative) {
        CutPathBackToThis();
        return;
    }
    auto& configs = BaseConfigs::GetInstance();
    configs.Change_reduceAtk(1);
    isSelect = false;
    LastSelected();
    configs.Remove_list_curSelect_item(gameObject());
    ResetAniToDaiji(false);
}

void BaseRole::RelieveSelectThis() {
    GameEquipSkill* equip = GameEquipSkill::GetInstance();
    const bool equipInUse = equip && equip->cur_EquipID != 0;
    if (equipInUse) equip->UseEquip_ToRelieveAll();
    BaseConfigs::GetInstance().NoSelectGameTargetChange(nullptr, !equipInUse);
}

void BaseRole::PlayAnimation(const std::string& _aniName, bool _isLoop, bool _isQz) {
    (void)_isLoop;
    if (curAniName == BaseConfigs::Ani_siwangdaodi) return;
    if (_aniName == curAniName && !_isQz) return;
    curAniName = _aniName;
}

void BaseRole::ResetAniToDaiji(bool _isQZ) {
    if (curAniName == BaseConfigs::Ani_siwangdaodi) return;
    if (!_isQZ && curAniName == BaseConfigs::Ani_beigongji) return;
    PlayAnimation(BaseConfigs::Ani_daiji, true, false);
}
