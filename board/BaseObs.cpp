/*
 * Keeps an object's link state in step with the shared path list in BaseConfigs. A touch enters
 * through ChooseOrLink, which either cuts the path back or links a new last item; both routes go
 * through the virtual SelectThis and RelieveSelectThis, whose overrides can finish in JoinPath and
 * LeavePath. selectIndex is the object's position in that list, so items are released from the
 * end.
 */
#include "board/BaseObs.h"

#include "board/BaseConfigs.h"
#include "board/BaseMapItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render2d/SpriteRenderer.h"

void BaseObs::Awake() {
    if (!baseMapItem) baseMapItem = GetComponent<BaseMapItem>();
}

void BaseObs::CutPathBackToThis() {
    auto& configs = BaseConfigs::GetInstance();
    const int count = static_cast<int>(configs.list_curSelect.size());
    // Nothing lies behind this object when it is the only or the last item. An empty list also
    // ends here, since count - 1 is then -1.
    if (count == 1 || selectIndex >= count - 1) return;
    for (int i = count - 1; i > selectIndex; --i) {
        // Each release may shrink the list, so the index is checked against its live size. With
        // five items and selectIndex 1, entries 4, 3 and 2 are released.
        if (i >= static_cast<int>(configs.list_curSelect.size())) continue;
        if (GameObject* item = configs.list_curSelect[i].Get())
            if (auto* cell = item->GetComponent<BaseMapItem>()) cell->RelieveSelectThis(false);
    }
    // This object is still in the list, so false keeps it from being added twice.
    SelectThis(false);
}

void BaseObs::PlaceInCell(int _high, int _wide, int _mapType, const Vector3& _pos) {
    high = _high;
    wide = _wide;
    mapType = _mapType;
    transform()->SetPosition(_pos);
    if (BaseMapItem* cell = baseMapItem.Get()) cell->InitState(_high, _wide, _mapType, -10, false);
}

void BaseObs::LinkAfterLastItem() {
    if (GameObject* last = BaseConfigs::GetInstance().lastSelectObj.Get())
        if (auto* cell = last->GetComponent<BaseMapItem>()) cell->LastSelected();
    SelectThis(true);
}

void BaseObs::ChooseOrLink(int _mapType, int _hp) {
    if (isSelect) {
        RelieveSelectThis(true);
        return;
    }
    if (!BaseConfigs::GetInstance().DetectionIsCanMouseChoose(high, wide, _mapType,
                                                              BaseConfigs::PtEnemyType::Default, _hp))
        return;
    LinkAfterLastItem();
}

void BaseObs::JoinPath(int _mapType, bool _isAddList, int _atkValue) {
    auto& configs = BaseConfigs::GetInstance();
    isSelect = true;
    configs.SelectGameTarget(_mapType, gameObject(), _isAddList, _atkValue);
    if (_isAddList) selectIndex = static_cast<int>(configs.list_curSelect.size()) - 1;
}

bool BaseObs::LeavePath(bool _isInitiative, int _atkShare) {
    if (_isInitiative) {
        CutPathBackToThis();
        return false;
    }
    auto& configs = BaseConfigs::GetInstance();
    // This has to run before isSelect is cleared: the flag ensures that a repeated unlink does not
    // give the share back again.
    if (isSelect && _atkShare != 0) configs.Change_reduceAtk(_atkShare);
    isSelect = false;
    LastSelected();
    configs.Remove_list_curSelect_item(gameObject());
    return true;
}

void BaseObs::ShowDigit(GameObject* _digit, int _value, const std::string& _head) {
    if (!_digit) return;
    _digit->SetActive(_value >= 0);
    if (_value < 0) return;
    if (auto* sprite = _digit->GetComponent<SpriteRenderer>()) sprite->SetSprite(_head + std::to_string(_value));
}

SkeletonAnimation* BaseObs::TimingSkeleton(SkeletonAnimation* _skeleton) {
    if (!_skeleton) return nullptr;
    _skeleton->skeleton.Initialize(false);
    if (SpriteRenderer* drawn = _skeleton->renderer()) drawn->SetEnabled(false);
    return _skeleton;
}

GameObject* BaseObs::ChildObject(const std::string& _name) const {
    Transform* child = transform()->Find(_name);
    return child ? child->gameObject() : nullptr;
}
