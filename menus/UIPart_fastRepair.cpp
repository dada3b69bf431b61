/*
 * Fills one row in two stages: Awake caches the icon, the cost entries and the grey sprites, and
 * Set then paints an item into those cached parts. Set reaches the children only through that
 * cache, so a call made before Awake finds it empty and changes nothing on screen.
 */
#include "menus/UIPart_fastRepair.h"

#include "core/GraySprite.h"
#include "core/LocalSaveMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/EquipCost.h"
#include "menus/UIPart_goods.h"

void UIPart_fastRepair::Awake() {
    if (Transform* t = transform()->Find("icon")) icon = t->gameObject()->GetComponent<Image>();
    costList.clear();
    // Entries keep child order, because Set pairs the i-th cost with the i-th child.
    if (Transform* cost = transform()->Find("cost"))
        for (int i = 0; i < cost->childCount(); ++i)
            costList.emplace_back(cost->GetChild(i)->gameObject()->GetComponent<UIPart_goods>());
    grays.clear();
    for (GraySprite* gray : GetComponentsInChildren<GraySprite>(true)) grays.emplace_back(gray);
}

void UIPart_fastRepair::Set(const equip_Config& p_config) {
    if (Image* image = icon.Get()) {
        image->SetSprite(p_config.icon);
        image->SetNativeSize();
    }
    const bool repairable = LocalSaveMgr::IsCanRepairEquipment(p_config.id);
    for (const Ref<GraySprite>& gray : grays)
        if (GraySprite* g = gray.Get()) g->SetEnabled(!repairable);

    const std::vector<GoodsDat> cost = EquipCost::Repair(p_config);
    for (size_t i = 0; i < costList.size(); ++i) {
        UIPart_goods* entry = costList[i].Get();
        if (!entry) continue;
        // Entries past the end of the cost list are hidden: with three entries and two costs the
        // third is switched off, and the next line skips it before cost[2] could be read.
        entry->gameObject()->SetActive(i < cost.size());
        if (i >= cost.size()) continue;
        // Size 0 makes SetIcon stop before it scales anything.
        entry->SetIcon(cost[i].id, 0);
        if (Text* count = entry->count.Get()) {
            count->SetText(std::to_string(cost[i].count));
            count->SetColor(EquipCost::IsEntryEnough(cost, cost[i].id) ? Color::white() : Color::red());
        }
    }
}
