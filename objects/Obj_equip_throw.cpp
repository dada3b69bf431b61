/*
 * Shows an item's icon and spins it with one full-turn tween at a time, the end of each turn
 * starting the next. InitState begins the chain and OnDisable cuts it, so a pooled object needs
 * InitState again on reuse.
 */
#include "objects/Obj_equip_throw.h"

#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "engine/render2d/SpriteRenderer.h"

void Obj_equip_throw::InitState(int _equipID) {
    const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(_equipID);
    auto* sprite = GetComponent<SpriteRenderer>();
    if (row && sprite)
        if (auto icon = DiruRori::Global::GetSprite(row->icon)) sprite->sprite = icon;
    DoLoopRotate();
}

void Obj_equip_throw::DoLoopRotate() {
    Transform* self = transform();
    self->SetLocalEulerAngles(Vector3());
    Ref<Obj_equip_throw> me = this;
    rotateHas = Tweens::Value(0.0f, 360.0f, kTurnTime, [self](float _angle) { self->SetLocalEulerAngles(Vector3(0, 0, _angle)); },
                              gameObject());
    // Linear easing keeps the speed even across the join between two turns.
    rotateHas->SetEase(Ease::Linear)->OnComplete([me] {
        if (Obj_equip_throw* spin = me.Get(); spin && spin->gameObject()->activeInHierarchy()) spin->DoLoopRotate();
    });
}

// Back in the pool it stops turning.
void Obj_equip_throw::OnDisable() {
    if (rotateHas) rotateHas->Kill();
    rotateHas = nullptr;
}
