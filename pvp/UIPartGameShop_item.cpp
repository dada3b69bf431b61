/*
 * Binds the cell's icon and count text by child name when it wakes and routes the button's click
 * to Btn_thisClick.
 */
#include "pvp/UIPartGameShop_item.h"

#include "core/ui/PanelBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIPartGameShop_item::Awake() {
    ima_itemIcon = PanelBinding::Find<Image>(this, "ima_itemIcon");
    tex_num = PanelBinding::Find<Text>(this, "tex_num");
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener([this] { Btn_thisClick(); });
}
