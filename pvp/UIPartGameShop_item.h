#pragma once
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class Image;
class Text;

// An item cell of the match game shop: its icon and count; a tap does nothing yet.
class UIPartGameShop_item : public UIManage {
public:
    int item_id = 0;
    Ref<Image> ima_itemIcon;
    Ref<Text> tex_num;

    void InitState(int _item_id) { item_id = _item_id; }
    void Btn_thisClick() {}

protected:
    void Awake() override;
};
