/*
 * Looks up the cell's four images by name on waking and routes clicks to Btn_thisClick, whose body
 * is empty; without a Button nothing is hooked.
 */
#include "pvp/UIPartShop_item.h"

#include "core/ui/PanelBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIPartShop_item::Awake() {
    ima_icon = PanelBinding::Find<Image>(this, "ima_icon");
    ima_choose_kuang = PanelBinding::Find<Image>(this, "ima_choose_kuang");
    ima_choose_dui = PanelBinding::Find<Image>(this, "ima_choose_dui");
    ima_had = PanelBinding::Find<Image>(this, "ima_had");
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener([this] { Btn_thisClick(); });
}
