#pragma once
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class Image;

// A cosmetics list cell with its icon, chosen frame and tick, and owned mark. No list builds it:
// the shop's tabs use their own cells.
class UIPartShop_item : public UIManage {
public:
    Ref<Image> ima_icon;
    Ref<Image> ima_choose_kuang;
    Ref<Image> ima_choose_dui;
    Ref<Image> ima_had;

    void InitState(int /*_index*/) {}
    void Btn_thisClick() {}

protected:
    void Awake() override;
};
