#pragma once
#include "core/config/equip_Config.h"
#include "engine/object/Ref.h"
#include "engine/ui/ScrollList.h"
#include "menus/UIPart_equipmentBase.h"

class GraySprite;
class UIEquip;

// One item cell of the workshop's list: the item's icon (grey while its design is not owned), the
// chosen mark and a red point for a new design or a worn item. A tap chooses the item.
class UIPart_equipment : public UIPart_equipmentBase, public IScrollListCellView {
public:
    Ref<GraySprite> iconGray;
    Ref<UIEquip> _equipUI;
    const equip_Config* _equipConfig = nullptr;

    void Set(UIEquip* p_ui, const equip_Config* p_config);
    void RefreshCellView() override;
    void BtSelfCallback();

protected:
    void Awake() override;
    void Start() override;
};
