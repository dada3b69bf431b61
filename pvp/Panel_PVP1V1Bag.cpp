/*
 * Shows the bag for the kind held in the static bagType, which ShowBag sets before it opens the
 * panel. Refresh resets the card and shows that kind's list; the shared panel base builds the
 * cells and asks this class which items to list, mark and preselect. ShowChoice then offers either
 * the use button or the in-use tip. Using an item writes its goods id into the account, redraws
 * the list, saves and refreshes the other panels.
 */
#include "pvp/Panel_PVP1V1Bag.h"

#include "core/LocalSaveMgr.h"
#include "core/TalkingDataMgr.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UiWidgets.h"
#include "pvp/MatchPanels.h"

namespace {
using UiWidgets::SetShown;
constexpr const char* kDiyEvent = "DIY";

// The analytics event of putting an item of a kind in use, followed by its goods id.
const char* UseEvent(PVPBagType p_kind) {
    // The goods id is appended by the caller, so a title with id 1203 is reported as
    // "useTitle_1203".
    switch (p_kind) {
        case PVPBagType::HeadIcon: return "useHeadPortrait_";
        case PVPBagType::HeadFrame: return "useFrame_";
        case PVPBagType::CardBg: return "useCardBg_";
        case PVPBagType::PlayerTitle: return "useTitle_";
        case PVPBagType::Path: return "usePath_";
    }
    return "";
}

// A missing object, or one without a Button, simply gets no handler.
void HookButton(GameObject* p_button, std::function<void()> p_handler) {
    if (Button* button = p_button ? p_button->GetComponent<Button>() : nullptr) button->onClick.AddListener(std::move(p_handler));
}
}  // namespace

void Panel_PVP1V1Bag::ShowBag(PVPBagType p_type) {
    // Set before opening, because Refresh reads it to pick the list.
    bagType = p_type;
    MatchPanels::Open(path_prefab, false);
}

void Panel_PVP1V1Bag::Awake() {
    Panel_PVP1V1Bag_xxBase::Awake();
    FindParts();
    // Must be bound before the hook below, which does nothing for an empty reference.
    btn_use = PanelBinding::Child(this, "btn_use");
    HookButton(btn_use.Get(), [this] { Btn_useClick(); });
    HookButton(btn_exit.Get(), [this] { Btn_exitClick(); });
    HookCells();
}

void Panel_PVP1V1Bag::Refresh() {
    if (UIPartPlayerCard* card = m_UIPartPlayerCard.Get()) card->DefultSet();
    // Hides the lists first, so none from an earlier kind stays visible. Button and tip also start
    // hidden; ShowChoice turns one of them on for a chosen item.
    ShowOnly(nullptr);
    if (btn_use) btn_use->SetActive(false);
    SetShown(tip, false);
    ShowOnly(ViewOf(bagType).list);
    RefreshList(bagType);
}

bool Panel_PVP1V1Bag::InUse(PVPBagType p_kind, const Item& p_item) {
    // Without an account no item counts as in use.
    return LocalSaveMgr::accountDat && MatchCosmetics::Worn(*LocalSaveMgr::accountDat, p_kind) == p_item.goodsId;
}

void Panel_PVP1V1Bag::ShowChoice(PVPBagType p_kind, const Item& p_item) {
    // Both go off first, so the button and the tip never show together: an item in use gets the
    // tip, any other gets the button.
    if (btn_use) btn_use->SetActive(false);
    SetShown(tip, false);
    if (!InUse(p_kind, p_item)) {
        if (btn_use) btn_use->SetActive(true);
        return;
    }
    SetShown(tip, true);
    if (Text* text = tip.eText()) text->SetText(WordStork::GetWord(kInUseWord));
}

void Panel_PVP1V1Bag::Btn_useClick() {
    PVPBagType kind;
    // Only an owned item is put in use.
    if (VisibleKind(kind) && MatchCosmetics::Owned(Chosen(kind).goodsId)) {
        const int goodsId = Chosen(kind).goodsId;
        // The account changes before the list is redrawn, since InUse compares each item with this
        // field.
        MatchCosmetics::Worn(*LocalSaveMgr::accountDat, kind) = goodsId;
        RefreshList(kind);
        LocalSaveMgr::Save();
        TalkingDataMgr::CustomEvent(UseEvent(kind) + std::to_string(goodsId));
    }
    // Runs even when nothing was put in use, as does the general event below.
    DiruRori::UIMgr::Instance()->UIRefresh();
    TalkingDataMgr::CustomEvent(kDiyEvent);
}

void Panel_PVP1V1Bag::Btn_exitClick() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false); }
