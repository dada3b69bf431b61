#include "pvp/PvpComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/UIPartPlayerCard.h"

REGISTER_COMPONENT(Panel_PVP1V1Main);
REGISTER_COMPONENT(UIPartPlayerCard);

bool PvpComponents::Registered() { return true; }
