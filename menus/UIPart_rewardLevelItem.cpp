/*
 * Draws a reward-level entry in one pass and lets the drawn result stand for its state. Set hides
 * the optional parts, checks the required levels against the save and shows the number's
 * background again only when the entry is open. IsOpen reads that background's active flag, and
 * ClickCallback branches on it, using the stored level id or unlock condition. Changing when the
 * background shows therefore changes what a tap does.
 */
#include "menus/UIPart_rewardLevelItem.h"

#include <nlohmann/json.hpp>

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/WordStork.h"
#include "core/ui/UI_Tips.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/UIMap.h"

namespace {
constexpr int kLockedWord = 10118;

template <typename T>
T* Child(Transform* p_root, const std::string& p_path) {
    Transform* t = p_root->Find(p_path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(GameObject* p_go, bool p_shown) {
    if (p_go) p_go->SetActive(p_shown);
}
}  // namespace

std::string UIPart_rewardLevelItem::Numeral(int p_levelId) {
    static const char* const kNumerals[] = {"Ⅴ", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    // Level 7 gives 2 and "Ⅱ", level 10 gives 0 and "Ⅴ". Adding 5 before the second modulo keeps a
    // negative id inside the array, since -1 % 5 is -1 in C++ and becomes 4.
    return kNumerals[((p_levelId % 5) + 5) % 5];
}

void UIPart_rewardLevelItem::Awake() {
    Transform* t = transform();
    bg = Child<Image>(t, "Image_bg");
    icon = Child<Image>(t, "Image_icon");
    num = Child<Text>(t, "Text_num");
    if (Transform* v = t->Find("Image_v")) objV = v->gameObject();
    if (Transform* n = t->Find("Image_numbg")) numBg = n->gameObject();
}

void UIPart_rewardLevelItem::Start() {
    if (auto* bt = gameObject()->GetComponent<Button>()) bt->onClick.AddListener([this] { ClickCallback(); });
}

bool UIPart_rewardLevelItem::IsOpen() const {
    GameObject* go = numBg.Get();
    return go && go->activeSelf();
}

void UIPart_rewardLevelItem::Set(int p_levelId) {
    levelId = p_levelId;
    // From here the entry counts as locked, and it stays so if Set returns early.
    Show(numBg.Get(), false);
    Show(num ? num->gameObject() : nullptr, false);
    Show(objV.Get(), false);
    Show(icon ? icon->gameObject() : nullptr, false);
    if (num) num->SetText(Numeral(p_levelId));

    const Cof_Level* row = Ostframework::ConfigLoadMgr::cof_LevelManager.GetData(p_levelId);
    std::vector<int> needs = row ? UIMap::LevelIds(row->unlock_level) : std::vector<int>();
    // The first listed level is kept for the tooltip, or 0 when there is no row or nothing is
    // listed.
    unlockCondition = needs.empty() ? 0 : needs.front();
    const AccountSave& save = *LocalSaveMgr::accountDat;
    // An id without a row is locked, while a row with an empty list is open, because the loop then
    // finds no missing level.
    bool open = row != nullptr;
    for (int id : needs)
        if (!save.levelDats.contains(id)) open = false;
    if (bg) {
        bg->SetSprite(open ? "0005" : "0004");
        bg->SetNativeSize();
    }
    // Past this point `row` is not null, since `open` began as that very test and can only turn
    // false afterwards.
    if (!open) return;
    if (icon) {
        icon->SetSprite(row->enemy_target);
        icon->SetNativeSize();
    }
    Show(numBg.Get(), true);
    Show(num ? num->gameObject() : nullptr, true);
    Show(icon ? icon->gameObject() : nullptr, true);
    // This depends on the entry's own level being passed, unlike the rest, which depends on the
    // levels required for it.
    Show(objV.Get(), save.levelDats.contains(p_levelId));
}

void UIPart_rewardLevelItem::ClickCallback() {
    if (IsOpen()) {
        if (UIMap* map = UIMap::Instance()) map->SelectLevel(levelId, transform()->position());
        return;
    }
    UI_Tips::Create(WordStork::Format(WordStork::GetWord(kLockedWord), unlockCondition),
                    transform()->position());
}
