/*
 * Draws hit points as a row of pips and can refill them one at a time. Awake collects pips and
 * fills into two parallel lists, SetHp draws a value at once and keeps it in _lastHp, and the
 * coroutine counts _lastHp up to the saved hit points.
 */
#include "menus/UIPartHeroHp.h"

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void UIPartHeroHp::Awake() {
    hpsObj.clear();
    hps.clear();
    Transform* layout = transform()->Find("layout");
    if (!layout) return;
    for (int i = 0; i < layout->childCount(); ++i) {
        Transform* pip = layout->GetChild(i);
        hpsObj.emplace_back(pip->gameObject());
        // A pip without a child still adds an empty entry, so an index means the same pip in both
        // lists.
        hps.emplace_back(pip->childCount() > 0 ? pip->GetChild(0)->gameObject()->GetComponent<Image>() : nullptr);
    }
}

void UIPartHeroHp::SetHp(int hp, int limit) {
    _lastHp = hp;
    for (size_t i = 0; i < hpsObj.size(); ++i) {
        const int n = static_cast<int>(i);
        // With hp 2 and limit 4, pips 0 to 3 show and fills 0 and 1 are on.
        if (GameObject* pip = hpsObj[i].Get()) pip->SetActive(n < limit);
        if (Image* fill = hps[i].Get()) fill->SetEnabled(n < hp);
    }
}

void UIPartHeroHp::Refresh() {
    if (!LocalSaveMgr::accountDat) return;
    const Cof_Hero* hero = Ostframework::ConfigLoadMgr::heroConfigMgr.GetData(LocalSaveMgr::accountDat->useHeroId);
    SetHp(LocalSaveMgr::GetHeroHp(-1), hero ? hero->hp : 0);
}

void UIPartHeroHp::AnimationRefresh() { StartCoroutine(HpAnimation()); }

Routine UIPartHeroHp::HpAnimation() {
    // The saved value is read again on each pass, so points gained meanwhile are refilled too.
    // From 1 to 3 points, fills 1 and 2 light up.
    while (LocalSaveMgr::accountDat && _lastHp < LocalSaveMgr::GetHeroHp(-1)) {
        co_await WaitForSeconds{0.3f};
        if (_lastHp >= 0 && _lastHp < static_cast<int>(hps.size()))
            if (Image* fill = hps[_lastHp].Get()) {
                fill->transform()->SetLocalScale({3, 3, 3});
                Tweens::Scale(fill->transform(), {1, 1, 1}, 0.2f);
                if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("Return_blood");
                fill->SetEnabled(true);
            }
        // Counts up even when no pip has this index; otherwise the loop would never reach the
        // saved value.
        ++_lastHp;
    }
}
