/*
 * Draws one equipment cell and reports taps to its panel. Set stores the panel and the config row
 * and then redraws; RefreshCellView repeats Set with the stored pair, which picks up changes in
 * the save or in the panel's chosen item.
 */
#include "menus/UIPart_equipment.h"

#include "core/Global.h"
#include "core/GraySprite.h"
#include "core/LocalSaveMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/UIEquip.h"

void UIPart_equipment::Awake() {
    UIPart_equipmentBase::Awake();
    iconGray = icon.Get<GraySprite>();
}

void UIPart_equipment::Start() {
    if (Button* b = GetComponent<Button>()) b->onClick.AddListener([this] { BtSelfCallback(); });
}

void UIPart_equipment::Set(UIEquip* p_ui, const equip_Config* p_config) {
    _equipUI = p_ui;
    _equipConfig = p_config;
    // Cleared before the early return, so a cell without a row or an account shows no selection
    // mark.
    if (GameObject* mark = seletedTag.gObject.Get()) mark->SetActive(false);
    if (!p_config || !LocalSaveMgr::accountDat) return;
    const int id = p_config->id;
    if (GameObject* point = redPoint.gObject.Get())
        point->SetActive(LocalSaveMgr::IsNewEquipment(id) || LocalSaveMgr::IsCanRepairEquipment(id));
    if (Image* image = icon.eImage()) {
        image->SetSprite(DiruRori::Global::GetSprite(p_config->icon));
        image->SetNativeSize();
    }
    if (GameObject* mark = seletedTag.gObject.Get()) mark->SetActive(p_ui && id == p_ui->chooseEquipmentID);
    // The grey effect is on as long as HadEquipmentCAD is false for this item.
    if (GraySprite* grey = iconGray.Get()) grey->SetEnabled(!LocalSaveMgr::HadEquipmentCAD(id));
}

void UIPart_equipment::RefreshCellView() { Set(_equipUI.Get(), _equipConfig); }

void UIPart_equipment::BtSelfCallback() {
    // A tap does nothing while the cell has no panel or no row.
    if (UIEquip* ui = _equipUI.Get(); ui && _equipConfig) ui->ChooseEquipment(_equipConfig->id);
}
