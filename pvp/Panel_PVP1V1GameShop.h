#pragma once
#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class UIPartHaveBgGoods;
class UIPart_common_bottomMenu;

// The match game shop: the diamond and coin counters, the item list under its title and the
// equipment bar. It sells nothing yet; only its exit works.
class Panel_PVP1V1GameShop : public UIManage, public DiruRori::UIBase {
public:
    static constexpr const char* kPath = "UIPrefabs/Panel_PVP1V1GameShop";

    Ref<UIPartHaveBgGoods> uiPartHaveBgGoods_gem;
    Ref<UIPartHaveBgGoods> uiPartHaveBgGoods_coins;
    Ref<GameObject> ima_shopListBg;
    Ref<GameObject> tex_shopListTitle;
    Ref<UIPart_common_bottomMenu> bottomMenu;
    Ref<GameObject> btn_exit;

    void Refresh() override {}
    void Btn_exitClick();

protected:
    void Awake() override;
};
