/*
 * Turns an id into a sprite and, when a size is given, into a fitted icon with its frame. SetIcon
 * is the centre: it picks the table by id range, stores the goods row for a later tap and scales
 * the icon before the background, whose size depends on the icon's scale. A tap reads only the row
 * stored by the last SetIcon, so showing equipment also turns the tip off.
 */
#include "menus/UIPart_goods.h"

#include <algorithm>

#include "core/ConfigLoadMgr.h"
#include "core/Global.h"
#include "core/WordStork.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UI_Tips.h"
#include "engine/resources/Template.h"

namespace {
constexpr int kFirstEquipment = 2000;
constexpr int kLastEquipment = 2999;
// The frame the background keeps around the icon, per unit of icon scale.
constexpr float kFrameMargin = 31.0f;

bool IsEquipment(int id) { return id >= kFirstEquipment && id <= kLastEquipment; }

template <typename T>
T* ChildComponent(Transform* parent, const char* name) {
    Transform* child = parent->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void UIPart_goods::Awake() {
    bg = ChildComponent<Image>(transform(), "bg");
    icon = ChildComponent<Image>(transform(), "icon");
    count = ChildComponent<Text>(transform(), "count");
}

void UIPart_goods::Start() {
    if (Image* i = icon.Get())
        PlinthEventListener::Get(i->gameObject())->onPointerClickNoParameter.AddListener([this] { ClickSelfCallback(); });
}

void UIPart_goods::LoadProperties(const nlohmann::json& props, TemplateContext& ctx) {
    Component::LoadProperties(props, ctx);
    props::Read(props, "clickTips", clickTips);
}

void UIPart_goods::Set(int p_count) {
    if (Text* t = count.Get()) t->SetText(std::to_string(p_count));
}

void UIPart_goods::Set(int p_id, int p_count, float p_size) {
    SetIcon(p_id, p_size);
    if (Text* t = count.Get()) t->SetText(p_count < 2 ? std::string() : std::to_string(p_count));
}

std::string UIPart_goods::IconName(int p_id) {
    if (IsEquipment(p_id)) {
        const equip_Config* row = Ostframework::ConfigLoadMgr::equipConfigMgr.GetData(p_id);
        return row ? row->icon : std::string();
    }
    const Goods_Config* row = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(p_id);
    return row ? row->icon : std::string();
}

float UIPart_goods::FitScale(float w, float h, float p_size) {
    // A rect without area would cause a division by zero below, so it keeps scale 1.
    if (w <= 0.0f || h <= 0.0f) return 1.0f;
    // The smaller ratio wins so that neither side sticks out: a 200 x 100 picture in a 100 square
    // gives min(0.5, 1) = 0.5 and is drawn 100 x 50.
    return std::min(p_size / w, p_size / h);
}

void UIPart_goods::SetIcon(int p_id, float p_size) {
    // Stored before the icon check, so the row follows the id even on a part that has no icon.
    goodsCg = IsEquipment(p_id) ? nullptr : Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(p_id);
    Image* i = icon.Get();
    if (!i) return;
    i->SetSprite(DiruRori::Global::GetSprite(IconName(p_id)));
    i->SetNativeSize();
    if (p_size == 0.0f) return;
    // Read after SetNativeSize, so that the rect measures the sprite just set and not the one
    // before it.
    Rect native = i->rectTransform()->rect();
    float s = FitScale(native.width, native.height, p_size);
    i->transform()->SetLocalScale({s, s, 1.0f});
    if (Image* b = bg.Get()) {
        Rect frame = b->rectTransform()->rect();
        // The margin shrinks with the icon: a 200 x 200 icon at size 100 has s = 0.5, so the frame
        // must fit 31 * 0.5 + 100 = 115.5, and a 231-wide square background gets scale 0.5.
        float t = FitScale(frame.width, frame.height, kFrameMargin * s + p_size);
        b->transform()->SetLocalScale({t, t, 1.0f});
    }
}

void UIPart_goods::ClickSelfCallback() {
    if (!clickTips || !goodsCg) return;
    UI_Tips::Create(WordStork::GetWord(goodsCg->tipId), transform()->position());
}
