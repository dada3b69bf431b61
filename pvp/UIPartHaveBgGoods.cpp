/*
 * Shows one goods entry's icon and owned count, looked up by the id that LoadProperties reads from
 * the template. That id must be in place before Awake, which uses it for both the count and the
 * icon.
 */
#include "pvp/UIPartHaveBgGoods.h"

#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/PanelBinding.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIPartHaveBgGoods::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    UIManage::LoadProperties(props, ctx);
    props::Read(props, "goodsID", goodsID);
}

void UIPartHaveBgGoods::Awake() {
    ima_goods = PanelBinding::Find<Image>(this, "ima_goods");
    tex_num = PanelBinding::Find<Text>(this, "tex_num");
    ResetNumber();
    const Goods_Config* goods = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(goodsID);
    if (Image* icon = ima_goods.Get(); icon && goods) icon->SetSprite(DiruRori::Global::GetSprite(goods->icon));
}

void UIPartHaveBgGoods::ResetNumber() {
    // With no account loaded the text keeps what it had.
    if (Text* text = tex_num.Get(); text && LocalSaveMgr::accountDat)
        text->SetText(std::to_string(LocalSaveMgr::GetGoodsCount(goodsID)));
}
