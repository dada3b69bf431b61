#pragma once
#include "core/ui/E.h"

// The hit-point counter the menu panels draw in their headers: the current hero's hit points (the
// "value" text and the "bar/fill" image of the widget).
class MenuCounters {
public:
    static void ShowHeroHp(E& p_widget);
};
