#include "menus/MenuComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "menus/GoodsAnimation.h"
#include "menus/UIPart_goods.h"
#include "menus/UI_GoodsPrompt.h"

REGISTER_COMPONENT(GoodsAnimation);
REGISTER_COMPONENT(UIPart_goods);
REGISTER_COMPONENT(UI_GoodsPrompt);

bool MenuComponents::Registered() { return true; }
