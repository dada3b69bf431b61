#pragma once
#include "core/ui/E.h"

// The counters the menu panels draw in their headers: a goods count (the "num" text under the
// widget) and the current hero's hit points (the "value" text and the "bar/fill" image).
class MenuCounters {
public:
    static void ShowGoodsCount(E& p_widget, int p_goodsId);
    static void ShowHeroHp(E& p_widget);
};
