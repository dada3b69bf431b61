/*
 * Binds the match shop's goods bars, list background, title and bottom menu to their fields, and
 * closes the panel when its exit button is tapped.
 */
#include "pvp/Panel_PVP1V1GameShop.h"

#include "core/ui/PanelBinding.h"
#include "core/ui/UIMgr.h"
#include "engine/ui/Button.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "pvp/UIPartHaveBgGoods.h"

// Children are found by name or path below the panel, so renaming one in the template breaks its
// binding. The exit handler is added only if the object has a Button.
void Panel_PVP1V1GameShop::Awake() {
    uiPartHaveBgGoods_gem = PanelBinding::Find<UIPartHaveBgGoods>(this, "UIPartHaveBgGoods_gem");
    uiPartHaveBgGoods_coins = PanelBinding::Find<UIPartHaveBgGoods>(this, "UIPartHaveBgGoods_coins");
    ima_shopListBg = PanelBinding::Child(this, "ima_shopListBg");
    tex_shopListTitle = PanelBinding::Child(this, "ima_shopListBg/tex_shopListTitle");
    bottomMenu = PanelBinding::Find<UIPart_common_bottomMenu>(this, "UIPart_common_bottomMenu");
    btn_exit = PanelBinding::Child(this, "btn_exit");
    if (Button* exit = btn_exit ? btn_exit->GetComponent<Button>() : nullptr)
        exit->onClick.AddListener([this] { Btn_exitClick(); });
}

void Panel_PVP1V1GameShop::Btn_exitClick() { DiruRori::UIMgr::Instance()->UIDestroy(kPath, true); }
