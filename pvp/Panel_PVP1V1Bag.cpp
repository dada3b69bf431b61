#include "pvp/Panel_PVP1V1Bag.h"

#include "pvp/MatchPanels.h"

void Panel_PVP1V1Bag::ShowBag(PVPBagType p_bagType) {
    bagType = p_bagType;
    MatchPanels::Open(DiruRori::UIModule::UI_PVP1V1Bag, true);
}
