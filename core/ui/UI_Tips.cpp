/*
 * Both Create forms go through Open, which yields a window only when none is up, and Show then
 * places the bubble and writes its text. Awake makes a click on the window's object close the
 * panel through UIMgr.
 */
#include "core/ui/UI_Tips.h"

#include <algorithm>

#include "core/ConfigLoadMgr.h"
#include "core/WordStork.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/TextUnits.h"
#include "core/ui/UIMgr.h"

namespace {
constexpr int kCentredBelow = 18;  // shorter texts are centred, longer ones left-aligned

// The two characters backslash and "n" stand for a line break.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a backslash at the very end as it is. The four characters a,
        // backslash, n, b come out as three: a, a line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

UI_Tips* UI_Tips::Open() {
    if (Instance()) return nullptr;
    DiruRori::UIMgr::Instance()->UICreate(path_prefab, false, {});
    return Instance();
}

void UI_Tips::Create(const std::string& p_tip, const Vector3& p_pos) {
    if (UI_Tips* tips = Open()) tips->Show(p_tip, p_pos);
}

void UI_Tips::CreateGoodsTip(int p_goodsId, const Vector3& p_pos) {
    UI_Tips* tips = Open();
    if (!tips) return;
    const Goods_Config* goods = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(p_goodsId);
    // An unknown goods id still opens the bubble, with empty text.
    tips->Show(goods ? WordStork::GetWord(goods->tipId) : std::string(), p_pos);
}

void UI_Tips::Awake() {
    UI_TipsBase::Awake();
    TakeInstance();
    PlinthEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener([this] { BtEscCallback(); });
}

void UI_Tips::Show(const std::string& p_text, const Vector3& p_pos) {
    // Clamps x between the borders: with markers at -3 and 3, a tap at 5 passes the max as 5 and
    // the min brings it to 3.
    float x = std::max(p_pos.x, borderL.gObject->transform()->position().x);
    x = std::min(x, borderR.gObject->transform()->position().x);
    Text* label = tips.eText();
    // Counted before line breaks are converted; 17 is centred, 18 is aligned left.
    label->SetAlignment(TextUnits::Count(p_text) < kCentredBelow ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    label->SetText(WithLineBreaks(p_text));
    Transform* bubble = ani.gObject->transform();
    bubble->SetPosition({x, p_pos.y, p_pos.z});
    // The world position is set first, then the local z is zeroed, which puts the bubble in its
    // parent's plane whatever depth p_pos had.
    Vector3 local = bubble->localPosition();
    bubble->SetLocalPosition({local.x, local.y, 0});
}

void UI_Tips::BtEscCallback() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false); }
