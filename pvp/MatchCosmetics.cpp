/*
 * Brings the five cosmetic tables into one row shape, decides on what terms the player can have a
 * row, and draws rows into cells. A panel asks Items for the rows, fills fixed cells with ShowCell
 * or builds title cells with AddTitle, and on a choice calls Preview and can ask OfferOf.
 * Ownership and progress come from the local save, names and icons from the goods table. Nothing
 * is cached here, so each call sees the current data.
 */
#include "pvp/MatchCosmetics.h"

#include "core/ColorFlash.h"
#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/E.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/resources/Template.h"
#include "pvp/Shop_cardBgItem_xxBase.h"
#include "pvp/Shop_headItem_xxBase.h"
#include "pvp/Shop_headframeItem_xxBase.h"
#include "pvp/Shop_pathItem_xxBase.h"
#include "pvp/Shop_playerTitleItem_xxBase.h"
#include "pvp/UIPartPlayerCard.h"

using Ostframework::ConfigLoadMgr;

namespace {
using UiWidgets::SetShown;
// Keeps table order and skips no row, so position i in the result is row i of the table;
// CosmeticsPanel relies on this when it turns a cell index into a row. The goods id is read
// through p_goods because each table names that field differently.
template <typename Row, typename GoodsOf>
std::vector<MatchCosmetics::Item> ItemsOf(const std::vector<std::shared_ptr<Row>>& p_rows, GoodsOf p_goods) {
    std::vector<MatchCosmetics::Item> items;
    for (const auto& row : p_rows) items.push_back({p_goods(*row), row->unlock, row->price});
    return items;
}

// The three parts every fixed cell binds, whichever kind's binding it carries.
struct CellParts {
    E* icon = nullptr;
    E* geted = nullptr;
    E* selected = nullptr;
};

// The three pointers are set together or not at all, so testing one is enough. They point into the
// binding and are valid only as long as it lives.
template <typename Binding>
CellParts PartsOf(Binding* p_binding) {
    if (!p_binding) return {};
    return {&p_binding->Icon, &p_binding->geted, &p_binding->selected};
}

CellParts PartsOf(E& p_cell, PVPBagType p_kind) {
    switch (p_kind) {
        case PVPBagType::HeadIcon: return PartsOf(p_cell.eShop_headItem());
        case PVPBagType::HeadFrame: return PartsOf(p_cell.eShop_headframeItem());
        case PVPBagType::CardBg: return PartsOf(p_cell.eShop_cardBgItem());
        case PVPBagType::Path: return PartsOf(p_cell.eShop_pathItem());
        // Titles have no fixed cells, so they get empty parts.
        case PVPBagType::PlayerTitle: break;
    }
    return {};
}
}  // namespace

std::vector<MatchCosmetics::Item> MatchCosmetics::Items(PVPBagType p_kind) {
    switch (p_kind) {
        case PVPBagType::HeadIcon:
            return ItemsOf(ConfigLoadMgr::headCgMgr.list, [](const Cof_head& r) { return r.headPortraitItemId; });
        case PVPBagType::HeadFrame:
            return ItemsOf(ConfigLoadMgr::headFrameCgMgr.list, [](const Cof_headFrame& r) { return r.headFrameItemId; });
        case PVPBagType::CardBg:
            return ItemsOf(ConfigLoadMgr::headBgCgMgr.list, [](const Cof_headBG& r) { return r.headBGItemId; });
        case PVPBagType::PlayerTitle:
            return ItemsOf(ConfigLoadMgr::titleCgMgr.list, [](const Cof_title& r) { return r.itemId; });
        case PVPBagType::Path:
            return ItemsOf(ConfigLoadMgr::routeCgMgr.list, [](const Cof_route& r) { return r.routeItemId; });
    }
    return {};
}

// Without a loaded account nothing counts as owned, and the goods count is not read.
bool MatchCosmetics::Owned(int p_goodsId) { return LocalSaveMgr::accountDat && LocalSaveMgr::GetGoodsCount(p_goodsId) > 0; }

int MatchCosmetics::OwnDan() { return LocalSaveMgr::GetNumberOfStatistics(ConstData::pvp_1v1_level); }

// Ownership is tested first and overrides every other condition. After that the meaning of price
// depends on the kind: a hero for head icons, the lowest dan for frames and card backgrounds, a
// level for titles unlocked by level. A frame with price 5 is NeedsDan at dan 4 and Free at dan 5.
MatchCosmetics::Offer MatchCosmetics::OfferOf(PVPBagType p_kind, const Item& p_item) {
    if (Owned(p_item.goodsId)) return Offer::Owned;
    switch (p_kind) {
        case PVPBagType::HeadIcon:
            // A head icon with any other unlock is not offered unless it is already owned.
            if (p_item.unlock != kHeroUnlock) return Offer::NotHere;
            return LocalSaveMgr::IsHasHero(p_item.price) ? Offer::Free : Offer::NeedsHero;
        case PVPBagType::HeadFrame:
        case PVPBagType::CardBg: return OwnDan() >= p_item.price ? Offer::Free : Offer::NeedsDan;
        case PVPBagType::PlayerTitle:
            if (p_item.unlock == kBuyUnlock) return Offer::ForDiamonds;
            if (p_item.unlock == kLevelUnlock)
                return LocalSaveMgr::IsPassLevel(p_item.price) ? Offer::Free : Offer::NeedsLevel;
            return Offer::NotHere;
        // Paths are sold for diamonds whatever their unlock value says.
        case PVPBagType::Path: return Offer::ForDiamonds;
    }
    return Offer::NotHere;
}

// Returns a reference into the account, so assigning to the result changes what is worn. It must
// refer to something, so a path and any unlisted kind share the final return.
int& MatchCosmetics::Worn(AccountSave& p_account, PVPBagType p_kind) {
    switch (p_kind) {
        case PVPBagType::HeadIcon: return p_account.headPortrait;
        case PVPBagType::HeadFrame: return p_account.headPortraitBox;
        case PVPBagType::CardBg: return p_account.cardBg;
        case PVPBagType::PlayerTitle: return p_account.playerTitle;
        case PVPBagType::Path: break;
    }
    return p_account.pathIcon;
}

void MatchCosmetics::Preview(UIPartPlayerCard& p_card, PVPBagType p_kind, int p_goodsId) {
    switch (p_kind) {
        case PVPBagType::HeadIcon: p_card.SetHeadIcon(p_goodsId); break;
        case PVPBagType::HeadFrame: p_card.SetHeadFrame(p_goodsId); break;
        case PVPBagType::CardBg: p_card.SetCardBg(p_goodsId); break;
        case PVPBagType::PlayerTitle: p_card.SetPlayerTitle(p_goodsId); break;
        // A path leaves the card as it is.
        case PVPBagType::Path: break;
    }
}

// Shows the cell again first, since an earlier refresh may have hidden it. A cell without the
// binding of its kind is shown but otherwise left alone, and a missing goods row keeps the sprite
// it had.
void MatchCosmetics::ShowCell(E& p_cell, PVPBagType p_kind, const Item& p_item, bool p_geted, bool p_selected) {
    SetShown(p_cell, true);
    CellParts parts = PartsOf(p_cell, p_kind);
    if (!parts.icon) return;
    if (Image* icon = parts.icon->eImage()) {
        if (const Goods_Config* goods = ConfigLoadMgr::goodsConfigMgr.GetData(p_item.goodsId)) {
            icon->SetSprite(DiruRori::Global::GetSprite(goods->icon));
            // Only head icons take the size of their sprite; the other kinds keep the size set in
            // the cell.
            if (p_kind == PVPBagType::HeadIcon) icon->SetNativeSize();
        }
    }
    SetShown(*parts.geted, p_geted);
    SetShown(*parts.selected, p_selected);
}

void MatchCosmetics::HideCell(E& p_cell) { SetShown(p_cell, false); }

// Sets the mark without firing the toggle's change listeners, so marking a cell from code does not
// act as a tap. A null cell is accepted, which lets callers pass on a failed AddTitle.
void MatchCosmetics::SetToggle(GameObject* p_cell, bool p_on) {
    if (Toggle* toggle = p_cell ? p_cell->GetComponent<Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(p_on);
}

void MatchCosmetics::ClearTitles(E& p_content) {
    GameObject* content = p_content.gObject.Get();
    if (!content) return;
    Transform* t = content->transform();
    // Runs backwards so the indexes still to come stay valid if a cell leaves the parent.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        GameObject* cell = t->GetChild(i)->gameObject();
        cell->SetActive(false);  // out of the layout and the group at once; freed at the frame's end
        Object::Destroy(cell);
    }
}

// Returns null, with no tap hooked up, when the content, the template or the new cell is missing.
// The caller sets the toggle afterwards.
GameObject* MatchCosmetics::AddTitle(const std::shared_ptr<Template>& p_cell, E& p_content, const Item& p_item,
                                     bool p_geted, bool p_selected, std::function<void()> p_tap) {
    GameObject* content = p_content.gObject.Get();
    if (!content || !p_cell) return nullptr;
    GameObject* cell = Instantiate(p_cell, content);
    if (!cell) return nullptr;
    // Sharing the content's group makes the titles exclude one another, so turning one on turns
    // the previous one off.
    if (Toggle* toggle = cell->GetComponent<Toggle>()) toggle->SetGroup(content->GetComponent<ToggleGroup>());
    if (auto* parts = cell->GetComponent<Shop_playerTitleItem_xxBase>()) {
        // Without a goods row the title keeps the template's text and colour, but its owned and
        // in-use marks are still set.
        if (const Goods_Config* goods = ConfigLoadMgr::goodsConfigMgr.GetData(p_item.goodsId)) {
            if (Text* text = parts->playerTitle.eText()) text->SetText(WordStork::GetWord(goods->nameId));
            if (ColorFlash* flash = parts->playerTitle.Get<ColorFlash>()) flash->SetColor(goods->tip);
        }
        SetShown(parts->geted, p_geted);
        SetShown(parts->selected, p_selected);
    }
    PlinthEventListener::Get(cell)->onPointerClickNoParameter.AddListener(std::move(p_tap));
    return cell;
}
