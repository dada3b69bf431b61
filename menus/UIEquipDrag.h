#pragma once
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class GameObject;
class Image;
class UIEquip;
class UIPart_common_bottomMenu;

// The workshop's install control: puts the chosen item onto the five-slot bar by dragging its icon
// onto a slot or by tapping the icon and then a slot, moves an installed item by dragging it to
// another slot and takes it off by dragging it away from the bar. Cloth items always go to the
// passive slot 2, no other item ever does, and locked slots are never a target. Every change to the
// bar is saved at once.
class UIEquipDrag : public Component {
public:
    // Canvas units per UI world unit (a tenth of the reference height).
    static constexpr float kCanvasUnitsPerWorldUnit = 192.0f;
    // How close a drop must come to a slot's icon to hit it, in canvas units (of the slots within
    // reach the nearest is hit).
    static constexpr float kSlotHitRadius = 1.2f * kCanvasUnitsPerWorldUnit;

    // The workshop, its item icon and its bar: set in the panel template.
    Ref<UIEquip> equipUI;
    Ref<Image> equipIcon;
    Ref<UIPart_common_bottomMenu> bottomMenu;

    // The copy of an icon that follows the finger during a drag; none when no drag runs.
    Ref<GameObject> floatIcon;
    int chooseEquipmentId = 0;
    // The slot the drag began at; -1 when it began at the workshop's item icon or came from a tap.
    int floatIconStartPos = -1;
    int floatIconEndPos = -1;
    // 1 after a tap on the item icon: the next tap on the bar installs.
    int installMode = 0;
    // The drag running was started from the icon a tutorial lifted.
    bool tutorialDrag = false;

    // The slot a drop at this world point lands in, or -1.
    int CheckEndPos(const Vector3& p_mousePos);
    // The first free, unlocked slot other than the passive one, or -1.
    int CheckHasNullPos();
    // Applies a placement to the bar (-1: dropped away from the bar).
    void EndDrag(int p_endPos);
    void InitFloatIcon(Image* p_icon, int p_startPos, int p_equipmentId);

    void ClickEquipIconCallback();
    void ClickBottomMenuCallback();
    void DragEquipIconCallback();
    void DragPosIconCallback(int p_index);
    void ActiveIconAnimation();
    void CloseIconAnimation();

    // "equipUI", "equipIcon", "bottomMenu": paths from the template's root.
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The item icon's scale in the template, which the pulse starts from and returns to.
    Vector3 _iconScale{1, 1, 1};
};
