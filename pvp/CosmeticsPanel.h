#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelBinding.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIBase.h"
#include "core/ui/UiWidgets.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "pvp/MatchCosmetics.h"
#include "pvp/UIPartPlayerCard.h"

// What the cosmetics shop and the cosmetics bag share: the five list views under "list" (four grids
// of fixed cells, one per table row, and a title list made at run time), the chosen row of each kind
// and the own card that previews it. `Binding` is the panel's generated binding; the panel decides
// which rows show, how they are marked and what a choice offers.
template <typename Binding>
class CosmeticsPanel : public Binding, public DiruRori::UIBase {
public:
    using Item = MatchCosmetics::Item;
    static constexpr const char* kTitleCellPath = "UIPrefabs/Shop_playerTitleItem_xx";
    static constexpr const char* kChoiceSound = "currency_button";

    std::shared_ptr<Template> playerTitleItem;
    Ref<UIPartPlayerCard> m_UIPartPlayerCard;
    Ref<GameObject> btn_exit;

    // The chosen row of each kind and its index in the table.
    Item selectHeadCg, selectHeadFrameCg, selectPathCg, selectCardBgCg, selectPlayerTitleCg;
    int selectHeadStoreIndex = 0;
    int selectHeadFrameStoreIndex = 0;
    int selectPathIndex = 0;
    int selectCardBgIndex = 0;
    int selectPlayerTitleIndex = 0;

    void RefreshHeadList() { RefreshList(PVPBagType::HeadIcon); }
    void RefreshHeadFrameList() { RefreshList(PVPBagType::HeadFrame); }
    void RefreshCardBgList() { RefreshList(PVPBagType::CardBg); }
    void RefreshPathList() { RefreshList(PVPBagType::Path); }
    void RefreshPlayerTitleList() { RefreshList(PVPBagType::PlayerTitle); }
    void SelectHead(int p_itemIndex) { Select(PVPBagType::HeadIcon, p_itemIndex); }
    void SelectHeadFrame(int p_itemIndex) { Select(PVPBagType::HeadFrame, p_itemIndex); }
    void SelectCardBg(int p_itemIndex) { Select(PVPBagType::CardBg, p_itemIndex); }
    void SelectPath(int p_itemIndex) { Select(PVPBagType::Path, p_itemIndex); }
    void SelectPlayerTitle(int p_itemIndex) { Select(PVPBagType::PlayerTitle, p_itemIndex); }

    // The kind's list refresh.
    void RefreshList(PVPBagType p_kind) {
        if (p_kind == PVPBagType::PlayerTitle) return RefreshTitles();
        View view = ViewOf(p_kind);
        const std::vector<Item> items = MatchCosmetics::Items(p_kind);
        for (size_t i = 0; i < view.cells->size(); ++i) {
            E& cell = (*view.cells)[i];
            const int index = static_cast<int>(i);
            if (index >= static_cast<int>(items.size()) || !Lists(items[i])) {
                MatchCosmetics::HideCell(cell);
                continue;
            }
            MatchCosmetics::ShowCell(cell, p_kind, items[i], Geted(items[i]), InUse(p_kind, items[i]));
            if (Preselects(p_kind, index, items[i])) {
                MatchCosmetics::SetToggle(cell.gObject.Get(), true);
                Select(p_kind, index);
            }
        }
    }

    // Remembers the row, previews it on the card, then lets the panel show what it offers.
    void Select(PVPBagType p_kind, int p_itemIndex) {
        const std::vector<Item> items = MatchCosmetics::Items(p_kind);
        if (p_itemIndex < 0 || p_itemIndex >= static_cast<int>(items.size())) return;
        UiWidgets::PlaySound(kChoiceSound);
        View view = ViewOf(p_kind);
        *view.index = p_itemIndex;
        *view.row = items[p_itemIndex];
        if (UIPartPlayerCard* card = m_UIPartPlayerCard.Get()) MatchCosmetics::Preview(*card, p_kind, view.row->goodsId);
        ShowChoice(p_kind, *view.row);
    }

    // The chosen row of a kind.
    const Item& Chosen(PVPBagType p_kind) { return *ViewOf(p_kind).row; }

    // The kind whose list shows, the first visible one in the order head, frame, path, card, title;
    // false when none shows.
    bool VisibleKind(PVPBagType& p_kind) {
        for (PVPBagType kind : {PVPBagType::HeadIcon, PVPBagType::HeadFrame, PVPBagType::Path, PVPBagType::CardBg,
                                PVPBagType::PlayerTitle}) {
            GameObject* list = ViewOf(kind).list->gObject.Get();
            if (list && list->activeInHierarchy()) {
                p_kind = kind;
                return true;
            }
        }
        return false;
    }

protected:
    struct View {
        E* list;
        std::vector<E>* cells;  // none for titles
        int* index;
        Item* row;
    };

    View ViewOf(PVPBagType p_kind) {
        switch (p_kind) {
            case PVPBagType::HeadIcon: return {&this->headList, &this->HeadContentArray, &selectHeadStoreIndex, &selectHeadCg};
            case PVPBagType::HeadFrame:
                return {&this->headFrameList, &this->HeadFrameContentArray, &selectHeadFrameStoreIndex, &selectHeadFrameCg};
            case PVPBagType::CardBg: return {&this->cardBgList, &this->CardBgContentArray, &selectCardBgIndex, &selectCardBgCg};
            case PVPBagType::Path: return {&this->pathList, &this->PathContentArray, &selectPathIndex, &selectPathCg};
            case PVPBagType::PlayerTitle: break;
        }
        return {&this->playerTitleList, nullptr, &selectPlayerTitleIndex, &selectPlayerTitleCg};
    }

    // Whether a row gets a cell, is marked owned, is marked in use, starts chosen.
    virtual bool Lists(const Item& p_item) = 0;
    virtual bool Geted(const Item& p_item) = 0;
    virtual bool InUse(PVPBagType p_kind, const Item& p_item) = 0;
    virtual bool Preselects(PVPBagType p_kind, int p_index, const Item& p_item) = 0;
    // Shows what the panel offers for the chosen row.
    virtual void ShowChoice(PVPBagType p_kind, const Item& p_item) = 0;

    // Loads the title cell and looks the card and the exit button up.
    void FindParts() {
        playerTitleItem = Resources::Load<Template>(kTitleCellPath);
        if (GameObject* card = PanelBinding::Child(this, "UIPartPlayerCard")) m_UIPartPlayerCard = card->GetComponent<UIPartPlayerCard>();
        btn_exit = PanelBinding::Child(this, "ima_exitBg/btn_exit");
    }

    // A tap on fixed cell i of each list selects row i of its kind.
    void HookCells() {
        for (PVPBagType kind : {PVPBagType::HeadIcon, PVPBagType::HeadFrame, PVPBagType::CardBg, PVPBagType::Path}) {
            std::vector<E>& cells = *ViewOf(kind).cells;
            for (size_t i = 0; i < cells.size(); ++i)
                if (GameObject* cell = cells[i].gObject.Get())
                    PlinthEventListener::Get(cell)->onPointerClickNoParameter.AddListener(
                        [this, kind, i] { Select(kind, static_cast<int>(i)); });
        }
    }

    // Hides every list view, then shows the target (none: only hides).
    void ShowOnly(E* p_target) {
        for (E& view : this->listArray)
            if (GameObject* go = view.gObject.Get()) go->SetActive(false);
        if (p_target && p_target->gObject) p_target->gObject->SetActive(true);
    }

private:
    void RefreshTitles() {
        MatchCosmetics::ClearTitles(this->TitleContent);
        const std::vector<Item> items = MatchCosmetics::Items(PVPBagType::PlayerTitle);
        for (size_t i = 0; i < items.size(); ++i) {
            if (!Lists(items[i])) continue;
            const int index = static_cast<int>(i);
            const bool chosen = Preselects(PVPBagType::PlayerTitle, index, items[i]);
            GameObject* cell = MatchCosmetics::AddTitle(playerTitleItem, this->TitleContent, items[i], Geted(items[i]),
                                                        InUse(PVPBagType::PlayerTitle, items[i]),
                                                        [this, index] { SelectPlayerTitle(index); });
            MatchCosmetics::SetToggle(cell, chosen);
            if (chosen) SelectPlayerTitle(index);
        }
    }
};
