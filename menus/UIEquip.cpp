/*
 * Runs the equipment screen: tabs of equipment, a bag of materials, and a panel where the chosen
 * item is analysed, made or repaired. A tab gives its config list to the scroller, which has this
 * class as its data source, and chooses the first item. RefreshEquipInfo then rebuilds the panel
 * for the stage that StageOf reads from the save. The buttons change the save and redraw through
 * Refresh, which updates counters and red points, and RefreshEquipInfo. A tutorial runs alongside
 * and keeps its place in UI_Teach::nextTeachTag.
 */
#include "menus/UIEquip.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/ConstData.h"
#include "core/Global.h"
#include "core/GraySprite.h"
#include "core/LocalSaveMgr.h"
#include "core/UIAni_frame.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UI_Teach.h"
#include "menus/EquipCost.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIEquipDrag.h"
#include "menus/UIPartHeroHp.h"
#include "menus/UIPart_common_bottomMenu.h"
#include "menus/UIPart_equipment.h"
#include "menus/UIPart_goods.h"

using Ostframework::ConfigLoadMgr;

namespace {
using UiWidgets::PlaySound;
using UiWidgets::SetShown;
using UiWidgets::SetText;
constexpr float kTeachDelay = 0.8f;
constexpr float kFrameSeconds = 0.08f;
constexpr int kTabs = 5;
// The tutorial tags form a chain. Start answers kTeachStart and sets kTeachAnalysed, the step
// after analysing sets kTeachMade, and the step after making sets kTeachHub. A button starts its
// step only while the tag matches.
constexpr int kTeachStart = 1032;
constexpr int kTeachAnalysed = 10321;
constexpr int kTeachMade = 10322;
constexpr int kTeachHub = 1033;
const Color kEnoughColor{1, 1, 1, 1};
const Color kShortColor{1, 0.23f, 0.23f, 1};

// Keeps the order of first appearance, which decides the slot a material gets.
void AppendOnce(std::vector<int>& p_list, int p_id) {
    if (std::find(p_list.begin(), p_list.end(), p_id) == p_list.end()) p_list.push_back(p_id);
}

// A cell without the component gives a null entry, so the result keeps the cells' indexes.
std::vector<Ref<UIPart_goods>> GoodsOf(std::vector<E>& p_cells) {
    std::vector<Ref<UIPart_goods>> out;
    for (E& cell : p_cells) out.emplace_back(cell.eGoods());
    return out;
}

// GraySprite is added the first time an icon needs it and from then on just switched.
void SetGrey(UIPart_goods* p_goods, bool p_grey) {
    Image* icon = p_goods ? p_goods->icon.Get() : nullptr;
    if (!icon) return;
    GraySprite* grey = icon->GetComponent<GraySprite>();
    if (!grey) grey = icon->gameObject()->AddComponent<GraySprite>();
    grey->SetEnabled(p_grey);
}
}  // namespace

// The tests go from the earliest stage to the latest: no design, a design without a library entry,
// an entry not yet complete, then a finished item. A finished item with durability 40 of 100 is
// Worn, with 100 of 100 Whole; without a config row there is no maximum to compare with and it
// counts as Whole. accountDat is dereferenced here, so callers check it first.
UIEquip::Stage UIEquip::StageOf(int p_equipId) {
    if (!LocalSaveMgr::HadEquipmentCAD(p_equipId)) return Stage::NoDesign;
    const EquipmentDat* item = LocalSaveMgr::accountDat->equipmentLibrary.Get(p_equipId);
    if (!item) return Stage::Design;
    if (!item->complete) return Stage::Analysed;
    const equip_Config* row = ConfigLoadMgr::equipConfigMgr.GetData(p_equipId);
    return row && item->durability < row->durable ? Stage::Worn : Stage::Whole;
}

// For unlock 1 a quantity of 0 has a word of its own, while a quantity of 12 is put into word
// 10118. Values not listed give an empty tip.
std::string UIEquip::UnlockTip(const equip_Config& p_row) {
    switch (p_row.unlock) {
        case 1:
            return p_row.quantity == 0 ? WordStork::GetWord(10040) : WordStork::Format(WordStork::GetWord(10118), p_row.quantity);
        case 2: return WordStork::GetWord(10119);
        case 3: return WordStork::GetWord(10120);
        case 4: return WordStork::Format(WordStork::GetWord(10121), p_row.quantity);
        default: return {};
    }
}

// Tabs count from 1 here, while the loops over the toggles and red points count from 0. The result
// points into the config lists and is not owned by the screen.
const UIEquip::EquipList* UIEquip::TabList(int p_tab) {
    switch (p_tab) {
        case 1: return &ConfigLoadMgr::clothsConfigList;
        case 2: return &ConfigLoadMgr::weaponConfigList;
        case 3: return &ConfigLoadMgr::weapon2ConfigList;
        case 4: return &ConfigLoadMgr::shieldConfigList;
        case 5: return &ConfigLoadMgr::propConfigList;
        default: return nullptr;
    }
}

void UIEquip::Awake() {
    UI_EquipBase::Awake();
    equipDrag = GetComponent<UIEquipDrag>();
    equipIconGray = equipIcon.Get<GraySprite>();
    equipmentItem = Resources::Load<Template>("UIPrefabs/UIPart_equipment");
    // The cost entries are looked up once; ShowCost then fills them by index.
    costList = GoodsOf(costArray);
}

void UIEquip::Start() {
    PlaySound("open_door");
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("bgm_3", ConstData::menuMusicVolume);
    if (Button* b = esc.eButton()) b->onClick.AddListener([this] { BtEscCallback(); });
    if (Button* b = btUnlock.eButton()) b->onClick.AddListener([this] { BtUnlockCallback(); });
    if (Button* b = btMake.eButton()) b->onClick.AddListener([this] { BtProductionCallback(); });
    if (Button* b = btRepair.eButton()) b->onClick.AddListener([this] { BtRepairCallback(); });
    E* tabs[kTabs] = {&tgEquip1, &tgEquip2, &tgEquip3, &tgEquip4, &tgEquip5};
    // The index is captured by value, and 1 is added because TabList counts from 1.
    for (int i = 0; i < kTabs; ++i)
        if (Toggle* t = tabs[i]->eToggle()) t->onValueChanged.AddListener([this, i](bool on) { ToggleEquipCallback(i + 1, on); });
    if (Toggle* t = tgBag.eToggle()) t->onValueChanged.AddListener([this](bool on) { ToggleBagCallback(on); });
    SetShown(equipAni_analyse, false);
    SetShown(equipAni_make, false);
    // The listeners answer changes of a toggle, so the first tab is opened by hand to fill the
    // scroller and the panel.
    ToggleEquipCallback(1, true);
    if (UI_Teach::nextTeachTag == kTeachStart) {
        UI_Teach::EnableTeach(kTeachId, {
            TeachInfo(0, 1, "tumi1", WordStork::GetWord(8031)),
            TeachInfo(0, 1, "tumi2", WordStork::GetWord(8032), tgEquip4.gObject.Get(), true),
            TeachInfo(0, 1, "tumi3", WordStork::GetWord(8033), btUnlock.gObject.Get(), 1, true),
        });
        UI_Teach::nextTeachTag = kTeachAnalysed;
    }
}

void UIEquip::OnDestroy() {
    // The scroller must not keep a pointer to a destroyed screen. The comparison leaves a source
    // set by somebody else alone.
    if (ScrollList* list = equipScroller.eScrollList(); list && list->dataSource() == this) list->SetDataSource(nullptr);
}

void UIEquip::Refresh() {
    if (!LocalSaveMgr::accountDat) return;
    if (UIPartHeroHp* hp = heroHp.eUIPartHeroHp()) hp->Refresh();
    if (UIPart_goods* coins = vornCoin.eGoods()) coins->Set(LocalSaveMgr::GetGoodsCount(ConstData::coinId));
    if (UIPart_common_bottomMenu* bar = bottomMenu.eBottomMenu()) bar->Refresh();
    E* redPoints[kTabs] = {&equip1RedPoint, &equip2RedPoint, &equip3RedPoint, &equip4RedPoint, &equip5RedPoint};
    // EquipmentTip is given the index from 0, not the tab number from 1.
    for (int i = 0; i < kTabs; ++i) SetShown(*redPoints[i], LocalSaveMgr::EquipmentTip(i));
    if (ScrollList* list = equipScroller.eScrollList(); list && list->dataSource() == this) list->RefreshActiveCellViews();
    // The panel is not rebuilt here, so a refresh from elsewhere leaves its tip, icon and
    // animations as they are.
    RefreshHeldGoods();
}

// Goods won elsewhere (the store opened for a shortage, a reward) change what the chosen item's cost
// can pay: the material counts and the cost's colours follow the save.
void UIEquip::RefreshHeldGoods() {
    const equip_Config* row = chooseEquipmentConfig;
    if (!row) return;
    // RefreshEquipInfo gave slot i the icon of needMaterials[i], so just the number has to follow
    // the save.
    for (size_t i = 0; i < ItemsBarArray.size() && i < needMaterials.size(); ++i)
        if (UIPart_goods* slot = ItemsBarArray[i].eGoods()) slot->Set(LocalSaveMgr::GetGoodsCount(needMaterials[i]));
    // Worn and Analysed are the two stages that show a cost; the others have nothing to recolour.
    const Stage stage = StageOf(row->id);
    if (stage == Stage::Worn) ShowCost(btRepair, EquipCost::Repair(*row));
    else if (stage == Stage::Analysed) ShowCost(btMake, EquipCost::Making(*row));
}

void UIEquip::ToggleEquipCallback(int p_tab, bool p_value) {
    PlaySound("currency_button");
    // A toggle also reports being switched off; the one switched on does the work.
    if (!p_value) return;
    const EquipList* list = TabList(p_tab);
    if (!list) return;
    SetShown(equipGroup, true);
    SetShown(bagGroup, false);
    showEquipmentList = list;
    // An empty list leaves the earlier item chosen and its panel standing.
    if (!list->empty()) ChooseEquipment(list->front()->id);
    if (ScrollList* scroller = equipScroller.eScrollList()) {
        // All tabs share this object as their source, so it is taken off and set again to have the
        // scroller take up the new list. showEquipmentList must be changed before that, because
        // the cell methods read it.
        scroller->SetDataSource(nullptr);
        scroller->SetDataSource(this);
    }
}

void UIEquip::ToggleBagCallback(bool p_value) {
    PlaySound("currency_button");
    if (!p_value || !LocalSaveMgr::accountDat) return;
    // The animations are separate widgets and would otherwise stay visible beside the bag.
    SetShown(equipAni_analyse, false);
    SetShown(equipAni_make, false);
    SetShown(equipGroup, false);
    SetShown(bagGroup, true);
    for (size_t i = 0; i < itemsArray.size(); ++i) {
        UIPart_goods* cell = itemsArray[i].eGoods();
        if (!cell) continue;
        // Cells beyond the material list are hidden, while a material the player has none of keeps
        // its cell, greyed.
        const bool shown = i < materials.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        const int owned = LocalSaveMgr::GetGoodsCount(materials[i]);
        cell->Set(materials[i], owned, 0);
        SetGrey(cell, owned < 1);
    }
}

// Both fields are set before the redraw, because the cells are given this screen and can read the
// choice from it. An id without a config row leaves the config null, and RefreshEquipInfo then
// changes nothing.
void UIEquip::ChooseEquipment(int p_equipID) {
    chooseEquipmentID = p_equipID;
    chooseEquipmentConfig = ConfigLoadMgr::equipConfigMgr.GetData(p_equipID);
    if (ScrollList* list = equipScroller.eScrollList(); list && list->dataSource() == this) list->RefreshActiveCellViews();
    RefreshEquipInfo();
}

void UIEquip::RefreshEquipInfo() {
    const equip_Config* row = chooseEquipmentConfig;
    if (!row || !LocalSaveMgr::accountDat) return;
    const std::vector<GoodsDat> making = EquipCost::Making(*row);
    const std::vector<GoodsDat> repair = EquipCost::Repair(*row);
    // Collects the materials of both costs without doubles and without coins, which have their own
    // counter. If making takes materials 3 and 5 and repair takes 5 and 7, the bar shows 3, 5, 7,
    // whatever the item's stage.
    needMaterials.clear();
    for (const std::vector<GoodsDat>* cost : {&making, &repair})
        for (const GoodsDat& entry : *cost)
            if (entry.id != ConstData::coinId) AppendOnce(needMaterials, entry.id);
    for (size_t i = 0; i < ItemsBarArray.size(); ++i) {
        const bool shown = i < needMaterials.size();
        SetShown(ItemsBarArray[i], shown);
        UIPart_goods* slot = ItemsBarArray[i].eGoods();
        if (!shown || !slot) continue;
        slot->SetIcon(needMaterials[i], 0);
        slot->Set(LocalSaveMgr::GetGoodsCount(needMaterials[i]));
    }

    // Whatever belongs to particular stages is switched off first, so each case below turns on
    // just what it needs and nothing remains from the item shown before.
    SetShown(costBg, false);
    SetText(textTip, "");
    SetShown(paperBg, false);
    SetShown(btUnlock, false);
    SetShown(btMake, false);
    SetShown(btRepair, false);
    if (GraySprite* grey = equipIconGray.Get()) grey->SetEnabled(false);
    if (UIEquipDrag* drag = equipDrag.Get()) drag->CloseIconAnimation();
    for (Ref<UIPart_goods>& entry : costList)
        if (UIPart_goods* g = entry.Get()) g->gameObject()->SetActive(false);
    SetShown(equipAni_get, false);
    Image* icon = equipIcon.eImage();
    if (icon) {
        // The icon takes touches at stage Whole alone, where this is turned on again.
        icon->raycastTarget = false;
        icon->SetSprite(DiruRori::Global::GetSprite(row->icon));
        // The size comes from the sprite, so the sprite has to be set first.
        icon->SetNativeSize();
    }
    SetText(equipName, WordStork::GetWord(row->tipsId));
    SetText(equipIntro, "");

    const Stage stage = StageOf(row->id);
    if (stage == Stage::NoDesign) {
        if (GraySprite* grey = equipIconGray.Get()) grey->SetEnabled(true);
        SetShown(paperBg, true);
        SetText(textTip, UnlockTip(*row));
        // Leaving here keeps the description empty: without the design the player sees the name
        // and how to get it.
        return;
    }
    SetText(equipIntro, WordStork::GetWord(row->tipsId2));
    switch (stage) {
        case Stage::Design:
            if (GraySprite* grey = equipIconGray.Get()) grey->SetEnabled(true);
            SetShown(paperBg, true);
            SetShown(btUnlock, true);
            // This animation loops until the panel is rebuilt, which hides it.
            PlayAnimation(equipAni_get, true);
            break;
        case Stage::Whole:
            // The tip tells an item already in use from one that is ready but not taken along.
            SetText(textTip, WordStork::GetWord(LocalSaveMgr::IsUseEquipment(row->id) ? kOnBarWord : kReadyWord));
            if (icon) icon->raycastTarget = true;
            break;
        case Stage::Worn: ShowCost(btRepair, repair); break;
        case Stage::Analysed:
            SetShown(paperBg, true);
            ShowCost(btMake, making);
            break;
        case Stage::NoDesign: break;
    }
}

// The button appears even when the goods do not suffice; the colours show which entry is short,
// and the tap checks again.
void UIEquip::ShowCost(E& p_button, const std::vector<GoodsDat>& p_cost) {
    SetShown(p_button, true);
    // With nothing to pay the background keeps its state, which RefreshEquipInfo has set to
    // hidden.
    if (!p_cost.empty()) {
        SetShown(costBg, true);
        // The background grows with the cost: three entries make it three times kCostEntryWidth
        // wide.
        if (RectTransform* rt = costBg.eRectTransform())
            rt->SetSizeDelta({kCostEntryWidth * static_cast<float>(p_cost.size()), kCostHeight});
    }
    for (size_t i = 0; i < costList.size(); ++i) {
        UIPart_goods* entry = costList[i].Get();
        if (!entry) continue;
        const bool shown = i < p_cost.size();
        entry->gameObject()->SetActive(shown);
        if (!shown) continue;
        entry->SetIcon(p_cost[i].id, 0);
        entry->Set(p_cost[i].count);
        if (Text* count = entry->count.Get())
            count->SetColor(EquipCost::IsEntryEnough(p_cost, p_cost[i].id) ? kEnoughColor : kShortColor);
    }
}

void UIEquip::PlayAnimation(E& p_animation, bool p_loop) {
    SetShown(p_animation, true);
    UIAni_frame* frames = p_animation.Get<UIAni_frame>();
    if (!frames) return;
    Ref<GameObject> shown = p_animation.gObject;
    // A loop gets no end callback. An animation played once hides its object at the end, through a
    // handle, since the screen may be closed by then.
    frames->InitState(p_loop, kFrameSeconds, p_loop ? std::function<void()>() : [shown] {
        if (GameObject* go = shown.Get()) go->SetActive(false);
    }, false);
}

void UIEquip::BtUnlockCallback() {
    LocalSaveMgr::UnlockEquipment(chooseEquipmentID);
    LocalSaveMgr::Save();
    // The panel is redrawn before the animation starts, and the tutorial step that follows points
    // at btMake, which the Analysed stage shows.
    RefreshEquipInfo();
    PlaySound("Equip_unlock");
    PlayAnimation(equipAni_analyse, false);
    Refresh();
    if (UI_Teach::nextTeachTag == kTeachAnalysed) DelayTeach(kTeachAnalysed, kTeachDelay);
}

void UIEquip::BtProductionCallback() {
    if (!chooseEquipmentConfig) return;
    const std::vector<GoodsDat> cost = EquipCost::Making(*chooseEquipmentConfig);
    // Needed because the button can be tapped while goods are short; nothing has been changed at
    // this point.
    if (!EquipCost::IsEnough(cost, 1)) return;
    // Payment and product go into the same save, so the cost is not stored without the item.
    LocalSaveMgr::RemoveGoods(cost);
    LocalSaveMgr::ProductionEquipment(chooseEquipmentID);
    LocalSaveMgr::Save();
    Refresh();
    RefreshEquipInfo();
    PlaySound("Make_button");
    PlayAnimation(equipAni_make, false);
    if (UI_Teach::nextTeachTag == kTeachMade) DelayTeach(kTeachMade, kTeachDelay);
}

void UIEquip::BtRepairCallback() {
    if (!chooseEquipmentConfig) return;
    // Paying and repairing are left to EquipCost; when it answers false the tap ends without a
    // redraw or a sound.
    if (!EquipCost::PayForRepair(*chooseEquipmentConfig, chooseEquipmentID)) return;
    Refresh();
    RefreshEquipInfo();
    PlaySound("Make_button");
}

void UIEquip::BtEscCallback() {
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    if (ui) ui->UIDestroy(path_prefab, false);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBG("", ConstData::menuMusicVolume);
    PlaySound("shut_door");
    PlaySound("BTN2");
    LocalSaveMgr::Save();
    // Comes after the save, so panels that stay open can redraw with what was spent and made here.
    if (ui) ui->UIRefresh();
}

void UIEquip::DelayTeach(int p_id, float p_sec) { StartCoroutine(DelayTeachRoutine(p_id, p_sec)); }

// The arguments are taken by value because they are read after the wait, when the caller has
// returned.
Routine UIEquip::DelayTeachRoutine(int p_id, float p_sec) {
    co_await WaitForSeconds{p_sec};
    ShowTeachStep(p_id);
}

void UIEquip::ShowTeachStep(int p_id) {
    if (p_id == kTeachAnalysed) {
        UI_Teach::EnableTeach(kTeachId, {TeachInfo(0, 1, "tumi4", WordStork::GetWord(8034), btMake.gObject.Get(), 1, true)});
        // The tag moves on when the step is shown, not at the tap, so an item made during the
        // delay does not start the next step.
        UI_Teach::nextTeachTag = kTeachMade;
    } else if (p_id == kTeachMade) {
        UIPart_common_bottomMenu* bar = bottomMenu.eBottomMenu();
        // Without a bottom bar or its first slot, the step that points at the slot gets a null
        // target.
        Image* firstSlot = bar ? bar->iconBgs[0].Get() : nullptr;
        UI_Teach::EnableTeach(kTeachId, {
            TeachInfo(0, 1, "tumi5", WordStork::GetWord(8035), equipIcon.gObject.Get(), 1, true),
            TeachInfo(firstSlot ? firstSlot->gameObject() : nullptr, true),
            TeachInfo(0, 1, "tumi6", WordStork::GetWord(8036)),
            TeachInfo(1, 0, "pilot28", WordStork::GetWord(8037), esc.gObject.Get(), true),
        });
        UI_Teach::nextTeachTag = kTeachHub;
    }
}

// Before a tab is opened there is no list, and the scroller is told there are no cells.
int UIEquip::GetNumberOfCells(ScrollList*) { return showEquipmentList ? static_cast<int>(showEquipmentList->size()) : 0; }

float UIEquip::GetCellViewSize(ScrollList*, int) { return kCellSize; }

GameObject* UIEquip::GetCellView(ScrollList* list, int dataIndex, int) {
    if (!showEquipmentList || dataIndex < 0 || dataIndex >= static_cast<int>(showEquipmentList->size())) return nullptr;
    // The scroller supplies the cell for the template, and Set binds it to the record at this
    // index. The record stays owned by the config list; the cell gets a plain pointer.
    GameObject* cell = list->GetCellView(equipmentItem);
    if (UIPart_equipment* view = cell ? cell->GetComponent<UIPart_equipment>() : nullptr)
        view->Set(this, (*showEquipmentList)[dataIndex].get());
    return cell;
}
