#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/ConfigLoadMgr.h"
#include "core/config/equip_Config.h"
#include "core/ui/UIBase.h"
#include "engine/object/Ref.h"
#include "engine/schedule/Routine.h"
#include "engine/ui/ScrollList.h"
#include "menus/UI_EquipBase.h"

class GraySprite;
class Template;
class UIEquipDrag;
class UIPart_goods;

// The workshop: equipment in five type tabs, each a recycled list of item cells, and the material
// bag in a sixth. The chosen item's info area walks it through its life: a design not yet owned
// (the tip says where it comes from), a design owned (analyse), analysed (make, for its materials
// and coins), made and worn (repair, one durability point a time) and made and whole (ready to be
// dragged or tapped onto the bar). The install control on the same panel edits the bar. Carries
// the workshop tutorial.
class UIEquip : public UI_EquipBase, public DiruRori::UIBase, public IScrollListDataSource {
public:
    // What the info area offers for an item, by its place in the save.
    enum class Stage { NoDesign, Design, Analysed, Worn, Whole };

    static constexpr int kMaterialCount = 12;
    static constexpr std::array<int, kMaterialCount> kMaterials{1003, 1004, 1005, 1006, 1007, 1008,
                                                                 1009, 1010, 1011, 1012, 1013, 1014};
    static constexpr float kCellSize = 220;
    static constexpr float kCostEntryWidth = 206;
    static constexpr float kCostHeight = 95;
    static constexpr int kOnBarWord = 10122;
    static constexpr int kReadyWord = 10123;
    static constexpr int kTeachId = 103;

    std::array<int, kMaterialCount> materials = kMaterials;
    // The goods other than coins the chosen item's making and repair costs name, each once.
    std::vector<int> needMaterials;
    using EquipList = Ostframework::ConfigLoadMgr::Records<equip_Config>;

    // The list of the chosen type tab (empty before a tab is chosen).
    const EquipList* showEquipmentList = nullptr;
    int chooseEquipmentID = 0;
    const equip_Config* chooseEquipmentConfig = nullptr;

    Ref<UIEquipDrag> equipDrag;
    Ref<GraySprite> equipIconGray;
    std::shared_ptr<Template> equipmentItem;
    std::vector<Ref<UIPart_goods>> costList;

    static Stage StageOf(int p_equipId);
    // The tip of a design the player does not own yet, by how it is obtained ("" when none).
    static std::string UnlockTip(const equip_Config& p_row);
    // The table list of a type tab (1 to 5); null for any other.
    static const EquipList* TabList(int p_tab);

    void Refresh() override;
    void ChooseEquipment(int p_equipID);
    void RefreshEquipInfo();
    void RefreshHeldGoods();
    // A type tab (1 cloth, 2 weapon, 3 second weapon, 4 shield, 5 prop) switched on or off.
    void ToggleEquipCallback(int p_tab, bool p_value);
    void ToggleBagCallback(bool p_value);
    void BtUnlockCallback();
    void BtProductionCallback();
    void BtRepairCallback();
    void BtEscCallback();
    void DelayTeach(int p_id, float p_sec);

    int GetNumberOfCells(ScrollList* list) override;
    float GetCellViewSize(ScrollList* list, int dataIndex) override;
    GameObject* GetCellView(ScrollList* list, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine DelayTeachRoutine(int p_id, float p_sec);
    void ShowTeachStep(int p_id);
    void ShowCost(E& p_button, const std::vector<GoodsDat>& p_cost);
    void PlayAnimation(E& p_animation, bool p_loop);
};
