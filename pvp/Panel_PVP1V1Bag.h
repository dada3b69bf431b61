#pragma once
#include "pvp/PVPBagType.h"

// The cosmetics bag: the owned cosmetics of one kind, one of which the player puts on the card.
class Panel_PVP1V1Bag {
public:
    // The kind the bag opens on.
    static inline PVPBagType bagType = PVPBagType::HeadIcon;

    // Opens the bag on a kind over the current screen.
    static void ShowBag(PVPBagType p_bagType);
};
