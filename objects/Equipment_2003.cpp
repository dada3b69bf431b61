/*
 * Plays a sound and the draw pose when picked; putting it back plays another sound and ends the
 * hero's pose before destroying the item.
 */
#include "objects/Equipment_2003.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"

void Equipment_2003::Active() {
    BaseConfigs::PlaySound("equipp_cancel");
    DrawPose("daoju_jian_1");
}

void Equipment_2003::Logout() {
    BaseConfigs::PlaySound("equipp_repare");
    if (BaseRole* hero = BaseConfigs::GetInstance().baseRole.Get()) hero->Show_daoJuJian_end();
    DestroyItem();
}
