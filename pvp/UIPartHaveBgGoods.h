#pragma once
#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"

class Image;
class Text;

// An owned-goods counter for one goods id (set in the template): the goods icon and the count the
// account holds. The count is read when the counter is made and again on ResetNumber only.
class UIPartHaveBgGoods : public UIManage, public DiruRori::UIBase {
public:
    int goodsID = 0;
    Ref<Image> ima_goods;
    Ref<Text> tex_num;

    void ResetNumber();
    void Refresh() override {}
    // "goodsID".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
};
