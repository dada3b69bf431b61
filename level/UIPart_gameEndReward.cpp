/*
 * Draws one reward and animates it. InitState sets icon, frame and count and then starts the scale
 * animation, whose form depends on isShow_shake. MoveToTarget sends a shaking cell to its place,
 * and MoveCallBack either settles it there or adds its count to the target and destroys the cell.
 * The flag is cleared on landing, so the same ShowScaleAni then plays the calm form.
 */
#include "level/UIPart_gameEndReward.h"

#include "board/BaseConfigs.h"
#include "core/ConfigLoadMgr.h"
#include "core/GraySprite.h"
#include "core/UIAni_frame.h"
#include "core/WordStork.h"
#include "engine/log/Log.h"
#include "engine/render2d/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


namespace {
constexpr const char* kPlainIcon = "icon_question";

std::string IconOf(int goodsId) {
    using Ostframework::ConfigLoadMgr;
    // Equipment and other goods live in separate tables, and the id range decides which one is
    // asked; an id with no row gets the plain icon and a log line.
    if (UIPart_gameEndReward::IsEquipmentLook(goodsId)) {
        if (const auto* row = ConfigLoadMgr::equipConfigMgr.GetData(goodsId)) return row->icon;
    } else if (const auto* row = ConfigLoadMgr::goodsConfigMgr.GetData(goodsId)) {
        return row->icon;
    }
    Log::Warning("result screen: goods " + std::to_string(goodsId) + " has no table row; shown with a plain icon");
    return kPlainIcon;
}
}  // namespace

void UIPart_gameEndReward::Awake() {
    if (Transform* icon = transform()->Find("Ima_icon")) Ima_icon = icon->gameObject()->GetComponent<Image>();
    if (Transform* count = transform()->Find("Text_count")) Text_count = count->gameObject()->GetComponent<Text>();
}

void UIPart_gameEndReward::InitState(int type, int haveNumber, bool _isShow_shake) {
    mapType = type;
    haveNumer = haveNumber;
    isShow_shake = _isShow_shake;
    const bool equipment = IsEquipmentLook(type);
    if (Transform* frame = transform()->Find("bg_ipad")) frame->gameObject()->SetActive(equipment);
    Image* icon = Ima_icon.Get();
    // Equipment shows a word in place of its number, though haveNumer still holds the count.
    if (Text* count = Text_count.Get()) count->SetText(equipment ? WordStork::GetWord(kNewWord) : std::to_string(haveNumber));
    if (icon) {
        const std::string sprite = IconOf(type);
        // A table row may name a sprite the atlas doesn't have, so this is a second fallback after
        // the one in IconOf.
        icon->SetSprite(Atlas::Has(sprite) ? sprite : kPlainIcon);
        // A cell can be set up again for other goods, so an existing grey effect is switched on or
        // off, and one is added only when equipment first needs it.
        if (auto* gray = icon->GetComponent<GraySprite>()) gray->SetEnabled(equipment);
        else if (equipment) icon->gameObject()->AddComponent<GraySprite>();
        if (type == 1001 && !equipment) {
            UIAni_frame* spin = icon->GetComponent<UIAni_frame>();
            if (!spin) spin = icon->gameObject()->AddComponent<UIAni_frame>();
            spin->InitState("frameCoins_", 1, 12, true, false, 0.04f);
        }
        icon->SetNativeSize();
        RectTransform* rt = icon->rectTransform();
        const Vector2 size = rt->sizeDelta();
        // Fits the width to 100 and keeps the proportions: a 200 by 150 icon becomes 100 by 75.
        // The native size has to be set first, and a zero width is skipped because it would be the
        // divisor.
        if (size.x > 0 && size.x != kIconWidth) rt->SetSizeDelta({kIconWidth, size.y * kIconWidth / size.x});
    }
    ShowScaleAni();
}

void UIPart_gameEndReward::ShowScaleAni() {
    // A calm cell shrinks from 1.5 to its normal size, while a shaking one grows to 1.5 and stays
    // there until MoveToTarget scales it back.
    if (!isShow_shake) {
        UIIEScaleTo(gameObject(), {1.5f, 1.5f, 1}, {1, 1, 1}, 0.5f);
        return;
    }
    UIIEScaleTo(gameObject(), {1, 1, 1}, {1.5f, 1.5f, 1}, 0.5f);
    // Made once and kept, then only shown and hidden; without the template the cell shakes with no
    // sparkle.
    if (!xxtxsg)
        if (auto tmpl = Resources::Load<Template>(kSparklePath)) xxtxsg = Instantiate(tmpl, gameObject());
    if (GameObject* sparkle = xxtxsg.Get()) {
        sparkle->SetActive(true);
        sparkle->transform()->SetLocalPosition({0, 0, 0});
        sparkle->transform()->SetLocalScale({1, 1, 1});
        // First among the siblings means drawn first, so the sparkle lies behind the icon and
        // count.
        sparkle->transform()->SetAsFirstSibling();
    }
    ShowShakeAni();
}

void UIPart_gameEndReward::ShowShakeAni() {
    if (Image* icon = Ima_icon.Get())
        UIRotateTo(icon->gameObject(), {0, 0, 0}, {0, 0, -15}, {0, 0, 15}, 0.1f, 50);
}

void UIPart_gameEndReward::AddNewHaveNumber(int num) {
    haveNumer += num;
    if (Text* count = Text_count.Get()) count->SetText(std::to_string(haveNumer));
}

void UIPart_gameEndReward::MoveToTarget(GameObject* _target, bool _isEqu, GameObject* _parent) {
    target = _target;
    isEqu = _isEqu;
    // Keeping the world position stops the cell from jumping when its parent changes. The move
    // below then starts from its local position under the new parent and ends at that parent's
    // origin.
    if (_parent) transform()->SetParent(_parent->transform(), true);
    UIIEScaleTo(gameObject(), {1.5f, 1.5f, 1}, {1, 1, 1}, 0.1f);
    UIMoveTo(gameObject(), transform()->localPosition(), {0, 0, 0}, 0.1f, [this] { MoveCallBack(); });
}

void UIPart_gameEndReward::MoveCallBack() {
    BaseConfigs::PlaySound("achievement_1");
    // The shake is stopped before the rotation is reset, or its next step would tilt the icon
    // again.
    if (lastWaitUIRotateTo) StopCoroutine(lastWaitUIRotateTo);
    if (Image* icon = Ima_icon.Get()) icon->transform()->SetLocalRotation(Quaternion::identity());
    if (GameObject* sparkle = xxtxsg.Get()) sparkle->SetActive(false);
    isShow_shake = false;
    UIPart_gameEndReward* into = target ? target->GetComponent<UIPart_gameEndReward>() : nullptr;
    // A cell that was to merge but finds no reward cell at its target stays as a cell of its own,
    // so the reward remains visible.
    if (!isEqu || !into) {
        ShowScaleAni();
        return;
    }
    // A cell of 3 landing on one of 5 leaves 8 there; the target plays the animation, since this
    // cell is about to go.
    into->AddNewHaveNumber(haveNumer);
    into->ShowScaleAni();
    Destroy(gameObject());
}
