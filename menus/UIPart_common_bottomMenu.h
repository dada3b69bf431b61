#pragma once
#include <array>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Image;
class Text;

// The equipment bar at the foot of the map, workshop, clinic and task panels: the five items the
// hero takes into a level, each with its remaining durability, the empty slots' backgrounds and
// the locks of the slots not yet opened. Slot i of each array is the i-th child of "iconBgs",
// "icons", "posBgs", "locks" and "times". Made, it restores the self-repairing items on the bar.
class UIPart_common_bottomMenu : public Component {
public:
    static constexpr int kSlots = 5;
    // The passive slot, kept for cloth items.
    static constexpr int kPassiveSlot = 2;
    // The icon of an item worn down to 0 (128 of 255).
    static constexpr float kSpentAlpha = 0.5019608f;
    static constexpr const char* kNumberFormat = "<size=38>x</size>{0}";

    std::array<Ref<Image>, kSlots> iconBgs;
    std::array<Ref<Image>, kSlots> icons;
    std::array<Ref<Image>, kSlots> posBgs;
    std::array<Ref<Image>, kSlots> locks;
    std::array<Ref<Text>, kSlots> numbers;

    // Redraws the five slots from the saved bar.
    void Refresh();
    // The slot is locked: 3 until function 8 is unlocked, 4 until function 9; 0 to 2 never.
    static bool IsSlotLocked(int p_slot);
    // The durability text of an item ("" at 0 or below).
    static std::string NumberText(int p_durability);

protected:
    void Awake() override;
    void Start() override;
};
