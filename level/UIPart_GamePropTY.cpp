/*
 * Keeps a running count for one kind of goods and shows it beside the goods' icon. InitState picks
 * the kind, then AddNumber raises the count.
 */
#include "level/UIPart_GamePropTY.h"

#include "board/BaseConfigs.h"
#include "core/ConfigLoadMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIPart_GamePropTY::Awake() {
    Transform* t = transform();
    if (t->childCount() > 0) Ima_icon = t->GetChild(0)->gameObject()->GetComponent<Image>();
    if (t->childCount() > 1) Text_count = t->GetChild(1)->gameObject()->GetComponent<Text>();
}

void UIPart_GamePropTY::InitState(int _type) {
    // Reset before the table lookup, so the count restarts even when the kind has no row and the
    // old icon stays.
    haveNumer = 0;
    mapType = _type;
    Image* icon = Ima_icon.Get();
    const Goods_Config* goods = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(_type);
    if (!icon || !goods) return;
    icon->SetSprite(goods->icon);
    icon->SetNativeSize();
}

void UIPart_GamePropTY::AddNumber(int _num) {
    BaseConfigs::PlaySound(mapType == 1001 ? "getcoin_ingame" : "getitem_ingame");
    haveNumer += _num;
    if (Text* t = Text_count.Get()) t->SetText(std::to_string(haveNumer));
}
