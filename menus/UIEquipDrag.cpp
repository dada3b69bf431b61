/*
 * Turns taps and drags in the workshop into changes to equipmentUseList in the account save. A
 * drag makes a floating copy of an icon, which Update moves while the button is held and settles
 * on release. A tap on the item icon sets installMode instead, and the next tap on the panel or
 * bar settles it. Both ways meet in CheckEndPos, which picks the slot, and EndDrag, which edits
 * the bar. Those two read chooseEquipmentId and floatIconStartPos, so the item and its origin must
 * be set first.
 */
#include "menus/UIEquipDrag.h"

#include <cmath>
#include <utility>

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/input/Input.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/UI_Teach.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIEquip.h"
#include "menus/UIPart_common_bottomMenu.h"

namespace {
using UiWidgets::PlaySound;
using Bar = UIPart_common_bottomMenu;
// A value of equip_Config::type, not a workshop tab number: the cloth tab is 1.
constexpr int kClothType = 0;
// The item icon's pulse while a tap install waits for its slot.
constexpr float kPulseScale = 1.12f;
// Time for one way of the pulse; growing and shrinking back takes 0.8 seconds.
constexpr float kPulseSeconds = 0.4f;

// An id without a table row counts as not cloth, so CheckEndPos keeps it off the passive slot.
bool IsCloth(int p_equipId) {
    const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(p_equipId);
    return row && row->type == kClothType;
}

// The slot that holds the item, or -1.
int SlotOf(const std::array<int, 5>& p_bar, int p_equipId) {
    for (int i = 0; i < Bar::kSlots; ++i)
        if (p_bar[i] == p_equipId) return i;
    return -1;
}
}  // namespace

// A path missing from the template leaves its reference unset; the methods below test the
// references before using them.
void UIEquipDrag::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    std::string path;
    if (props::Read(props, "equipUI", path)) equipUI = ctx.FindComponent<UIEquip>(path);
    if (props::Read(props, "equipIcon", path)) equipIcon = ctx.FindComponent<Image>(path);
    if (props::Read(props, "bottomMenu", path)) bottomMenu = ctx.FindComponent<UIPart_common_bottomMenu>(path);
}

void UIEquipDrag::Awake() {
    // Read before a pulse can start, so that CloseIconAnimation has the resting scale to go back
    // to.
    if (Image* icon = equipIcon.Get()) _iconScale = icon->transform()->localScale();
}

void UIEquipDrag::Start() {
    if (Image* icon = equipIcon.Get()) {
        PlinthEventListener* relay = PlinthEventListener::Get(icon->gameObject());
        relay->onPointerClickNoParameter.AddListener([this] { ClickEquipIconCallback(); });
        relay->onBeginDragNoParameter.AddListener([this] { DragEquipIconCallback(); });
    }
    // The panel itself listens too, so a tap away from the slots also ends the wait: CheckEndPos
    // gives -1 and EndDrag leaves the bar as it was.
    auto tapOn = [this](GameObject* go) {
        if (go) PlinthEventListener::Get(go)->onPointerClickNoParameter.AddListener([this] { ClickBottomMenuCallback(); });
    };
    tapOn(gameObject());
    if (Bar* bar = bottomMenu.Get()) {
        tapOn(bar->gameObject());
        if (Image* firstBg = bar->iconBgs[0].Get()) tapOn(firstBg->gameObject());
        for (int i = 0; i < Bar::kSlots; ++i) {
            Image* slotIcon = bar->icons[i].Get();
            if (!slotIcon) continue;
            tapOn(slotIcon->gameObject());
            PlinthEventListener::Get(slotIcon->gameObject())->onBeginDragNoParameter.AddListener([this, i] {
                DragPosIconCallback(i);
            });
        }
    }
    // Needs the scale kept by Awake, or the icon would be set to the default scale of 1.
    CloseIconAnimation();
}

void UIEquipDrag::ClickEquipIconCallback() {
    installMode = 1;
    // A tap has no slot of origin. Without this reset, the start of an earlier drag could make
    // EndDrag empty that slot on a miss.
    floatIconStartPos = -1;
    if (UIEquip* ui = equipUI.Get()) chooseEquipmentId = ui->chooseEquipmentID;
    ActiveIconAnimation();
}

void UIEquipDrag::ClickBottomMenuCallback() {
    // EndDrag sets installMode back to 0, so one tap on the icon allows one placement.
    if (installMode != 1) return;
    DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
    const Vector2 local = ui ? ui->ScreenToUIPos(Input::mousePosition()) : Vector2{0, 0};
    // A point of the UI root, as a world point through the panel (the panel fills the root).
    const Vector3 world = transform()->TransformPoint({local.x, local.y, 0});
    const int target = CheckEndPos(world);
    floatIconEndPos = target;
    EndDrag(target);
}

void UIEquipDrag::DragEquipIconCallback() {
    // A tutorial keeps the icon where it is, except the one that lifts it and asks for the drag.
    UI_Teach* teach = UI_Teach::Instance();
    Image* icon = equipIcon.Get();
    const bool taught = teach && icon && teach->LiftedObject() == icon->gameObject();
    if (teach && !taught) return;
    installMode = 0;
    if (UIEquip* ui = equipUI.Get()) InitFloatIcon(icon, -1, ui->chooseEquipmentID);
    // The copy follows the finger above the tutorial's dark overlay, not under it.
    if (GameObject* copy = floatIcon.Get(); copy && taught) {
        // The parent changes but the world position is kept, so the copy does not jump when it
        // moves to the overlay.
        copy->transform()->SetParent(teach->transform(), true);
        copy->transform()->SetAsLastSibling();
        tutorialDrag = true;
    }
}

void UIEquipDrag::DragPosIconCallback(int p_index) {
    // Starting a drag from the bar cancels an install that waits for its tap.
    installMode = 0;
    Bar* bar = bottomMenu.Get();
    if (!bar || !LocalSaveMgr::accountDat || p_index < 0 || p_index >= Bar::kSlots) return;
    InitFloatIcon(bar->icons[p_index].Get(), p_index, LocalSaveMgr::accountDat->equipmentUseList[p_index]);
}

void UIEquipDrag::InitFloatIcon(Image* p_icon, int p_startPos, int p_equipmentId) {
    // One copy at a time: a second drag begun while one runs leaves the item and start slot of the
    // first untouched.
    if (floatIcon || !p_icon) return;
    chooseEquipmentId = p_equipmentId;
    floatIconStartPos = p_startPos;
    const Vector3 scale = p_icon->transform()->lossyScale();
    GameObject* copy = Instantiate(p_icon->gameObject(), gameObject());
    copy->name = "floatIcon";
    Tweens::Kill(copy);
    // A copy is made from the icon's template: it takes the picture the icon shows now.
    if (auto* rt = copy->GetComponent<RectTransform>()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta(p_icon->rectTransform()->sizeDelta());
        // The copy hangs under this panel, so the icon's world scale is divided by the panel's to
        // keep the size seen on screen. An icon at 0.5 under a panel at 0.25 gives a local scale
        // of 2.
        const Vector3 parentScale = transform()->lossyScale();
        rt->SetLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, 1});
    }
    if (auto* image = copy->GetComponent<Image>()) {
        image->SetSprite(p_icon->sprite());
        image->SetColor(p_icon->color());
        // The copy stays under the finger and must not catch the pointer in place of what lies
        // below it.
        image->raycastTarget = false;
    }
    copy->transform()->SetPosition(p_icon->transform()->position());
    copy->transform()->SetAsLastSibling();
    floatIcon = copy;
}

void UIEquipDrag::Update() {
    GameObject* icon = floatIcon.Get();
    if (!icon) return;
    if (Input::GetMouseButton(0)) {
        DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance();
        const Vector2 local = ui ? ui->ScreenToUIPos(Input::mousePosition()) : Vector2{0, 0};
        icon->transform()->SetLocalPosition({local.x, local.y, 0});
        return;
    }
    // The drop is judged from where the copy was last moved to, not from the pointer at release.
    // EndDrag comes before the copy is destroyed, and clearing floatIcon lets the next drag begin.
    const int target = CheckEndPos(icon->transform()->position());
    floatIconEndPos = target;
    EndDrag(target);
    Object::Destroy(icon);
    floatIcon = nullptr;
    // The tutorial's drag did what its two steps (the icon, then the slot) ask for.
    if (std::exchange(tutorialDrag, false) && target != -1)
        if (UI_Teach* teach = UI_Teach::Instance()) {
            Image* itemIcon = equipIcon.Get();
            // The icon's step has to pass before the slot's. The flag is cleared even on a miss,
            // so a later drag does not pass steps by mistake.
            if (itemIcon && teach->PassStepOf(itemIcon->gameObject()))
                if (Bar* bar = bottomMenu.Get(); bar && bar->iconBgs[0])
                    teach->PassStepOf(bar->iconBgs[0]->gameObject());
        }
}

int UIEquipDrag::CheckEndPos(const Vector3& p_mousePos) {
    Bar* bar = bottomMenu.Get();
    if (!bar || !LocalSaveMgr::accountDat) return -1;
    // The slot nearest to the drop within reach (the lower one of two as near); slots stand
    // closer together than the reach, so the first one within it may be the neighbour of the
    // slot under the finger.
    const float unit = transform()->lossyScale().x;
    // The reach is turned from canvas units into world units. The strict comparison below keeps
    // the lower index when two slots are equally near.
    int hit = -1;
    float nearest = kSlotHitRadius * unit;
    for (int i = 0; i < Bar::kSlots; ++i) {
        Image* slotIcon = bar->icons[i].Get();
        if (!slotIcon) continue;
        const Vector3 d = slotIcon->transform()->position() - p_mousePos;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < nearest) {
            nearest = distance;
            hit = i;
        }
    }
    if (hit < 0) return -1;
    // Cloth goes to the passive slot whichever slot was hit, even a locked one.
    if (IsCloth(chooseEquipmentId)) return Bar::kPassiveSlot;
    if (hit != Bar::kPassiveSlot && !Bar::IsSlotLocked(hit)) return hit;
    // Another item dropped on the passive or a locked slot goes back to its start slot, or to the
    // first free one if it came from the item icon. With none free this is -1, and the bar stays
    // unchanged.
    return floatIconStartPos != -1 ? floatIconStartPos : CheckHasNullPos();
}

int UIEquipDrag::CheckHasNullPos() {
    if (!LocalSaveMgr::accountDat) return -1;
    const std::array<int, 5>& bar = LocalSaveMgr::accountDat->equipmentUseList;
    // A 0 marks an empty slot. The passive slot is skipped because EndDrag may move a displaced
    // item here, and that item is not cloth.
    for (int i = 0; i < Bar::kSlots; ++i)
        if (i != Bar::kPassiveSlot && bar[i] == 0 && !Bar::IsSlotLocked(i)) return i;
    return -1;
}

void UIEquipDrag::EndDrag(int p_endPos) {
    CloseIconAnimation();
    if (!LocalSaveMgr::accountDat) return;
    std::array<int, 5>& bar = LocalSaveMgr::accountDat->equipmentUseList;
    if (p_endPos >= 0 && p_endPos < Bar::kSlots) {
        PlaySound("Equip");
        // Both are looked up before the bar is written, since the writes below would change the
        // answers.
        const int free = CheckHasNullPos();
        const int at = SlotOf(bar, chooseEquipmentId);
        if (at != -1) {
            // An item already on the bar swaps places with the one in the target slot. With {11,
            // 12, 0, 13, 0}, dropping 11 on slot 3 gives {13, 12, 0, 11, 0}. Dropped on its own
            // slot, it stays.
            bar[at] = bar[p_endPos];
            bar[p_endPos] = chooseEquipmentId;
        } else if (p_endPos == Bar::kPassiveSlot || free == -1) {
            // The passive slot, or a bar with no free slot, has nowhere to move the old item, so
            // it is replaced and leaves the bar.
            bar[p_endPos] = chooseEquipmentId;
        } else {
            // A new item pushes the old one to the free slot. With {11, 12, 0, 13, 0} and slot 4
            // unlocked, putting 15 on slot 0 gives {15, 12, 0, 13, 11}. An empty target just moves
            // its 0.
            bar[free] = bar[p_endPos];
            bar[p_endPos] = chooseEquipmentId;
        }
        LocalSaveMgr::Save();
    } else if (floatIconStartPos != -1) {
        // Dragged off the bar: the start slot is emptied. A miss from the item icon has no start
        // slot and saves nothing.
        bar[floatIconStartPos] = 0;
        LocalSaveMgr::Save();
    }
    if (Bar* menu = bottomMenu.Get()) menu->Refresh();
    if (UIEquip* ui = equipUI.Get()) ui->RefreshEquipInfo();
    PlaySound("Equip_install");
}

void UIEquipDrag::ActiveIconAnimation() {
    Image* icon = equipIcon.Get();
    if (!icon) return;
    // A second tap would otherwise start a pulse on top of the running one, from a scale already
    // enlarged.
    Tweens::Kill(icon->gameObject());
    icon->transform()->SetLocalScale(_iconScale);
    Tweens::Scale(icon->transform(), {_iconScale.x * kPulseScale, _iconScale.y * kPulseScale, 1}, kPulseSeconds)
        ->SetLoops(-1, LoopType::Yoyo);
}

void UIEquipDrag::CloseIconAnimation() {
    // Cleared before the icon is tested, so a missing icon cannot leave the install waiting.
    installMode = 0;
    Image* icon = equipIcon.Get();
    if (!icon) return;
    Tweens::Kill(icon->gameObject());
    icon->transform()->SetLocalScale(_iconScale);
}
