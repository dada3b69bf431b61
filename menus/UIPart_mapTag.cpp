/*
 * Draws a level node from the save and passes taps on to the map. Refresh works in layers: it
 * hides the state parts and resets the goal icons, fits those icons to the level's row, then works
 * out whether the level is cleared or current and shows the parts that match. ClickCallback looks
 * at what was drawn, not at the save, so the last Refresh decides whether a tap counts.
 */
#include "menus/UIPart_mapTag.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/ReadConfigs.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/UIMap.h"

namespace {
template <typename T>
T* Child(Transform* p_root, const std::string& p_path) {
    Transform* t = p_root->Find(p_path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* ChildObject(Transform* p_root, const std::string& p_path) {
    Transform* t = p_root->Find(p_path);
    return t ? t->gameObject() : nullptr;
}

void Show(const Ref<GameObject>& p_go, bool p_shown) {
    if (GameObject* go = p_go.Get()) go->SetActive(p_shown);
}

bool Holds(const std::vector<int>& p_list, int p_value) {
    return std::find(p_list.begin(), p_list.end(), p_value) != p_list.end();
}
}  // namespace

const char* UIPart_mapTag::TaskSprite(int p_task, bool p_reached) {
    static const char* const kReached[] = {"ui_icon_2_1", "ui_icon_3_1", "ui_icon_4_1"};
    static const char* const kOpen[] = {"ui_icon_2_2", "ui_icon_3_2", "ui_icon_4_2"};
    // p_task indexes the arrays directly and has to be 1 to 3; Refresh filters the goals it reads
    // from the save before it calls this.
    return p_reached ? kReached[p_task - 1] : kOpen[p_task - 1];
}

void UIPart_mapTag::Awake() { Bind(); }

void UIPart_mapTag::Bind() {
    // Set checks this flag to bind early when needed. Awake binds regardless, which just looks the
    // same children up again.
    bound_ = true;
    Transform* t = transform();
    num = Child<Text>(t, "Text_num");
    currentPoint = ChildObject(t, "Image_currentPoint");
    newArrow = ChildObject(t, "newArrow");
    bossTag = ChildObject(t, "bossTag");
    detail = ChildObject(t, "details");
    bg = Child<Image>(t, "details/Image_bg");
    for (int k = 0; k < 3; ++k) taskIcons[k] = Child<Image>(t, "details/taskIcon/Image_task" + std::to_string(k + 1));
    const char* const decorations[] = {"details/Image_bossBg", "details/Image_boss", "details/map_model_1"};
    for (int k = 0; k < 3; ++k) bossTags_detail[k] = ChildObject(t, decorations[k]);
}

void UIPart_mapTag::Start() {
    if (auto* self = gameObject()->GetComponent<Button>()) self->onClick.AddListener([this] { ClickCallback(); });
}

void UIPart_mapTag::Set(int p_chapterId, int p_levelId) {
    chapterId = p_chapterId;
    levelId = p_levelId;
    if (!bound_) Bind();
    Refresh();
}

void UIPart_mapTag::Refresh() {
    const AccountSave& save = *LocalSaveMgr::accountDat;
    const bool boss = UIMap::IsBossLevel(levelId);
    if (num) num->SetText(std::to_string(levelId));
    // Starting from everything hidden, each state only switches its own parts on. Without this, a
    // node that was current would keep its arrow after being cleared.
    for (const Ref<GameObject>& go : {Ref<GameObject>(num ? num->gameObject() : nullptr), currentPoint, newArrow,
                                      bossTag, detail})
        Show(go, false);
    for (const Ref<GameObject>& go : bossTags_detail) Show(go, false);
    for (int k = 1; k <= 3; ++k)
        if (Image* icon = taskIcons[k - 1].Get()) icon->SetSprite(TaskSprite(k, false));

    const auto& levels = ReadConfigs::GetInstance().cof_Level;
    // The row lists goal numbers, so {1, 3} shows the first and third icons and hides the second.
    // Without a row the icons stay shown or hidden as they were.
    if (auto row = levels.find(levelId); row != levels.end())
        for (int k = 1; k <= 3; ++k)
            if (Image* icon = taskIcons[k - 1].Get()) {
                icon->gameObject()->SetActive(Holds(row->second->advanced_task, k));
                icon->SetNativeSize();
            }
    // A boss node keeps at most its first goal icon. This must follow the row's loop, which would
    // otherwise show the other two again.
    if (boss)
        for (int k = 1; k < 3; ++k)
            if (Image* icon = taskIcons[k].Get()) icon->gameObject()->SetActive(false);

    const bool open = chapterId <= save.unlockChapter;
    const bool cleared = open && save.levelDats.contains(levelId);
    // The current level is the first one not yet passed: with levels 1 to 3 saved in an open
    // chapter, 3 is cleared, 4 is current and 5 is neither, as 4 is missing. Level 1 has no level
    // before it and needs its own test.
    const bool current = open && !cleared && (levelId == 1 || save.levelDats.contains(levelId - 1));
    GameObject* number = num ? num->gameObject() : nullptr;
    if (cleared || current) {
        Show(detail, true);
        if (bg) bg->SetSprite(cleared ? "map_carrier_1_1" : "map_carrier_1");
        // Goals come from the save, so numbers outside 1 to 3 are skipped before they can index
        // the icons. The size is set again because the reached sprite replaces the open one.
        if (cleared)
            for (int k : save.levelDats.Get(levelId)->completedTask)
                if (k >= 1 && k <= 3)
                    if (Image* icon = taskIcons[k - 1].Get()) {
                        icon->SetSprite(TaskSprite(k, true));
                        icon->SetNativeSize();
                    }
        if (current) {
            Show(currentPoint, true);
            Show(newArrow, true);
        }
        if (boss)
            for (const Ref<GameObject>& go : bossTags_detail) Show(go, true);
        if (number) number->SetActive(true);
    } else if (boss) {
        // A locked boss shows its tag in place of the number, and a locked ordinary node shows the
        // number alone. The body stays hidden in both cases, which makes ClickCallback return
        // early.
        Show(bossTag, true);
    } else if (number) {
        number->SetActive(true);
    }
}

void UIPart_mapTag::ClickCallback() {
    GameObject* body = detail.Get();
    if (!body || !body->activeSelf()) return;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("currency_button");
    if (UIMap* map = UIMap::Instance()) map->SelectLevel(levelId, transform()->position());
}
