#include "pvp/PvpComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "pvp/Panel_PVP1V1End.h"
#include "pvp/Panel_PVP1V1Main.h"
#include "pvp/Panel_PVP1V1Start.h"
#include "pvp/Panel_PVPLoadingView.h"
#include "pvp/UIPartPlayerCard.h"

REGISTER_COMPONENT(Panel_PVP1V1Main);
REGISTER_COMPONENT(UIPartPlayerCard);
REGISTER_COMPONENT(Panel_PVPLoadingView);
REGISTER_COMPONENT(Panel_PVP1V1Start);
REGISTER_COMPONENT(Panel_PVP1V1End);

bool PvpComponents::Registered() { return true; }
