#include "board/MapCtrl.h"

#include "board/BaseConfigs.h"
#include "board/PathArrowCtrl.h"
#include "board/PathArrowItem.h"
#include "engine/render2d/SpriteRenderer.h"

void MapCtrl::OnEnable() {
    BaseConfigs::GetInstance().mapCtrl = this;
    if (!obj_paths) obj_paths = GameObject::Find("Paths");
}

// Recycled arrows wait inactive under the arrow parent and are taken again before new ones are made.
PathArrowItem* MapCtrl::TakeArrow(const Vector3& _pos) {
    GameObject* parent = obj_paths.Get();
    if (!parent) return nullptr;
    Transform* paths = parent->transform();
    for (int i = 0; i < paths->childCount(); ++i) {
        GameObject* child = paths->GetChild(i)->gameObject();
        auto* arrow = child->GetComponent<PathArrowItem>();
        if (arrow && child->IsAlive() && !child->activeSelf()) {
            child->transform()->SetPosition(_pos);
            child->SetActive(true);
            return arrow;
        }
    }
    GameObject* made = GameObject::Create("path_arrow(Clone)", parent);
    made->AddComponent<SpriteRenderer>();
    made->transform()->SetPosition(_pos);
    return made->AddComponent<PathArrowItem>();
}

void MapCtrl::DoCreatPaths_havePos(const Vector3& _startPos) {
    PathArrowItem* arrow = TakeArrow(_startPos);
    if (!arrow) return;
    arrow->InitState(_startPos, static_cast<int>(BaseConfigs::GetInstance().list_curSelect.size()) - 1);
}

void MapCtrl::RecoverPaths() {
    CancelInvoke("DoCreatPaths");
    if (PathArrowCtrl* ctrl = BaseConfigs::GetInstance().pathArrowCtrl.Get()) {
        ctrl->RelieveColorAni();
        for (PathArrowItem* arrow : ctrl->ActiveArrows()) arrow->RecoverThis();
    }
    creatPathPos = Vector3();
}
