/*
 * Puts the match screens, cards and cells into the component registry through file-scope macros,
 * with no call needed for each class. A component that a panel template names needs both its
 * include and its own line here.
 */
#include "pvp/PvpComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "pvp/Panel_PVP1V1Bag.h"
#include "pvp/Panel_PVP1V1End.h"
#include "pvp/Panel_PVP1V1GameShop.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1RankList.h"
#include "pvp/Panel_PVP1V1Start.h"
#include "pvp/Panel_PVP1V1Shop.h"
#include "pvp/Panel_PVPLoadingView.h"
#include "pvp/Shop_cardBgItem_xxBase.h"
#include "pvp/Shop_headItem_xxBase.h"
#include "pvp/Shop_headframeItem_xxBase.h"
#include "pvp/Shop_pathItem_xxBase.h"
#include "pvp/Shop_playerTitleItem_xxBase.h"
#include "pvp/UIPartGameShop_item.h"
#include "pvp/UIPartHaveBgGoods.h"
#include "pvp/UIPartShop_item.h"
#include "pvp/UIPartPlayerCard.h"

REGISTER_COMPONENT(Panel_PVP1V1Main);
REGISTER_COMPONENT(Panel_PVP1V1Bag);
REGISTER_COMPONENT(Panel_PVP1V1Shop);
REGISTER_COMPONENT(UIPartPlayerCard);
REGISTER_COMPONENT(Panel_PVP1V1RankList);
REGISTER_COMPONENT(Panel_PVP1V1GameShop);
REGISTER_COMPONENT(UIPartGameShop_item);
REGISTER_COMPONENT(UIPartHaveBgGoods);
REGISTER_COMPONENT(UIPartShop_item);
REGISTER_COMPONENT(Panel_PVPLoadingView);
REGISTER_COMPONENT(Panel_PVP1V1Start);
REGISTER_COMPONENT(Panel_PVP1V1End);
// The cosmetic cells carry only their binding.
REGISTER_COMPONENT(Shop_headItem_xxBase);
REGISTER_COMPONENT(Shop_headframeItem_xxBase);
REGISTER_COMPONENT(Shop_cardBgItem_xxBase);
REGISTER_COMPONENT(Shop_pathItem_xxBase);
REGISTER_COMPONENT(Shop_playerTitleItem_xxBase);

// The returned value carries no information; the call itself is the point. A linker takes an
// object file out of a static library only when something refers to a symbol in it, and this
// function is that symbol.
bool PvpComponents::Registered() { return true; }
