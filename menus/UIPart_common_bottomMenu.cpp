/*
 * Draws the five-slot equipment bar from the account's saved list. Awake gathers the children of
 * five groups into arrays that share one slot index, and Refresh fills them from the saved ids,
 * the item library and the config rows. Start repairs items before it redraws, because the
 * durability shown is read from the library.
 */
#include "menus/UIPart_common_bottomMenu.h"

#include <algorithm>

#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Entries of the account's functionActive list that open slots 3 and 4.
constexpr int kFeatureSlot3 = 8;
constexpr int kFeatureSlot4 = 9;

template <typename T, size_t N>
void Collect(Transform* root, const char* p_group, std::array<Ref<T>, N>& out) {
    Transform* group = root->Find(p_group);
    for (size_t i = 0; i < N; ++i) {
        // A missing group, or one with fewer than N children, leaves the remaining entries empty,
        // so users of the arrays test each one.
        Transform* child = group && static_cast<int>(i) < group->childCount() ? group->GetChild(static_cast<int>(i)) : nullptr;
        out[i] = child ? child->gameObject()->GetComponent<T>() : nullptr;
    }
}

bool HasFeature(int p_feature) {
    // Reads accountDat without a test, so callers must check it first, as IsSlotLocked does.
    const std::vector<int>& active = LocalSaveMgr::accountDat->functionActive;
    return std::find(active.begin(), active.end(), p_feature) != active.end();
}

template <typename T>
void SetShown(Ref<T>& p_part, bool p_shown) {
    if (T* part = p_part.Get()) part->gameObject()->SetActive(p_shown);
}
}  // namespace

void UIPart_common_bottomMenu::Awake() {
    Collect(transform(), "iconBgs", iconBgs);
    Collect(transform(), "icons", icons);
    Collect(transform(), "posBgs", posBgs);
    Collect(transform(), "locks", locks);
    Collect(transform(), "times", numbers);
}

// The panel drew the bar when it was made, before the repair: drawn again with the repaired items.
void UIPart_common_bottomMenu::Start() {
    if (!LocalSaveMgr::accountDat) return;
    LocalSaveMgr::AutoRepairEquipment();
    Refresh();
}

bool UIPart_common_bottomMenu::IsSlotLocked(int p_slot) {
    // Without an account the unlock list can't be read, so slots 3 and 4 count as locked.
    if (!LocalSaveMgr::accountDat) return p_slot >= 3;
    if (p_slot == 3) return !HasFeature(kFeatureSlot3);
    if (p_slot == 4) return !HasFeature(kFeatureSlot4);
    return false;
}

std::string UIPart_common_bottomMenu::NumberText(int p_durability) {
    return p_durability <= 0 ? std::string() : WordStork::Format(kNumberFormat, p_durability);
}

void UIPart_common_bottomMenu::Refresh() {
    if (!LocalSaveMgr::accountDat) return;
    const std::array<int, 5>& bar = LocalSaveMgr::accountDat->equipmentUseList;
    for (int i = 0; i < kSlots; ++i) {
        Image* icon = icons[i].Get();
        Text* number = numbers[i].Get();
        // An id of 0 marks an empty slot.
        const int id = bar[i];
        if (id != 0) {
            const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(id);
            const EquipmentDat* item = LocalSaveMgr::accountDat->equipmentLibrary.Get(id);
            // An id on the bar with no library entry counts as durability 0: its icon stays,
            // dimmed, with no number.
            const int durability = item ? item->durability : 0;
            if (icon) {
                icon->gameObject()->SetActive(true);
                icon->SetSprite(DiruRori::Global::GetSprite(row ? row->icon : std::string()));
                icon->SetNativeSize();
                icon->SetColor({1, 1, 1, durability <= 0 ? kSpentAlpha : 1.0f});
            }
            SetShown(iconBgs[i], false);
            if (number) number->SetText(NumberText(durability));
        } else {
            // Icon and background take turns: a filled slot shows the icon, an empty one the
            // background.
            SetShown(icons[i], false);
            SetShown(iconBgs[i], true);
            if (number) number->SetText("");
        }
    }
    // Locks don't depend on the slot's content, so a locked slot that holds an item shows both.
    for (int i = 0; i < kSlots; ++i) SetShown(locks[i], IsSlotLocked(i));
}
