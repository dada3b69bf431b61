/*
 * Makes the menu screens' component classes known to the component registry, so that a panel
 * template can name them. The registrations stand at namespace scope and belong to the start-up of
 * this object file; no function here carries them out. The one function exists to be called from
 * elsewhere, which ties this object file into the program.
 */
#include "menus/MenuComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "menus/GoodsAnimation.h"
#include "menus/JumpToStore.h"
#include "menus/LoginMgr.h"
#include "menus/LoopMoveBg.h"
#include "menus/NightAndDay.h"
#include "menus/UIEquip.h"
#include "menus/UIEquipDrag.h"
#include "menus/UIHero.h"
#include "menus/UIMap.h"
#include "menus/UIPart_gameTicket.h"
#include "menus/UIPart_map.h"
#include "menus/UIPart_mapTag.h"
#include "menus/UIPart_rewardLevelItem.h"
#include "menus/UIPartHero.h"
#include "menus/UIPartStore_equip.h"
#include "menus/UIPartStore_hero.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_equipment.h"
#include "menus/UIPart_goods.h"
#include "menus/UIPart_taskLong.h"
#include "menus/UIPart_taskShort.h"
#include "menus/UITask.h"
#include "menus/UITreatment.h"
#include "menus/UIPart_fastRepair.h"
#include "menus/UI_BoxOpen.h"
#include "menus/UI_Cartoon.h"
#include "menus/UI_GoodsPrompt.h"
#include "menus/UI_Login.h"
#include "menus/UI_Logo.h"
#include "menus/UI_Main.h"
#include "menus/UI_NameSet.h"
#include "menus/UI_Notice.h"
#include "menus/UI_Set.h"
#include "menus/UI_Store.h"
#include "menus/UI_Store_Coin.h"
#include "menus/UI_Store_Diamond.h"
#include "menus/UI_Store_Ticket.h"

// A further menu component that templates are to name needs its header included above as well as a
// line in this list, since the macro is handed the class itself.
REGISTER_COMPONENT(GoodsAnimation);
REGISTER_COMPONENT(JumpToStore);
REGISTER_COMPONENT(UIEquip);
REGISTER_COMPONENT(UIEquipDrag);
REGISTER_COMPONENT(UIHero);
REGISTER_COMPONENT(UIMap);
REGISTER_COMPONENT(UIPart_gameTicket);
REGISTER_COMPONENT(UIPart_map);
REGISTER_COMPONENT(UIPart_mapTag);
REGISTER_COMPONENT(UIPart_rewardLevelItem);
REGISTER_COMPONENT(UIPartHero);
REGISTER_COMPONENT(UIPartStore_equip);
REGISTER_COMPONENT(UIPartStore_hero);
REGISTER_COMPONENT(UIPartHeroHp);
REGISTER_COMPONENT(UIPart_common_bottomMenu);
REGISTER_COMPONENT(UIPart_equipment);
REGISTER_COMPONENT(UIPart_goods);
REGISTER_COMPONENT(UI_BoxOpen);
REGISTER_COMPONENT(UI_GoodsPrompt);
REGISTER_COMPONENT(LoginMgr);
REGISTER_COMPONENT(LoopMoveBg);
REGISTER_COMPONENT(NightAndDay);
REGISTER_COMPONENT(UIPart_taskLong);
REGISTER_COMPONENT(UIPart_taskShort);
REGISTER_COMPONENT(UITask);
REGISTER_COMPONENT(UITreatment);
REGISTER_COMPONENT(UIPart_fastRepair);
REGISTER_COMPONENT(UI_Cartoon);
REGISTER_COMPONENT(UI_Login);
REGISTER_COMPONENT(UI_Logo);
REGISTER_COMPONENT(UI_Main);
REGISTER_COMPONENT(UI_NameSet);
REGISTER_COMPONENT(UI_Notice);
REGISTER_COMPONENT(UI_Set);
REGISTER_COMPONENT(UI_Store);
REGISTER_COMPONENT(UI_Store_Coin);
REGISTER_COMPONENT(UI_Store_Diamond);
REGISTER_COMPONENT(UI_Store_Ticket);

// The result carries no information; the call is what counts. When the menus are linked from a
// static library, the linker takes in an object file only if something refers to a symbol in it,
// and this is the symbol to refer to. Without that reference the registrations above could be left
// out of the program with no link error.
bool MenuComponents::Registered() { return true; }
