/*
 * Draws the contents of a box and shows them coming out of it. OpenBox is the entry: it turns on
 * the model of the box, calls DrawRewards, places the slots, starts BoxAnimation and stores the
 * goods without waiting for the show, so an animation cut short costs no reward. _rewardGoods
 * carries the result to the animation, where reward i goes into slot i of items, the list Awake
 * fills. ani_playing blocks the closing tap until the show is over.
 */
#include "menus/UI_BoxOpen.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "menus/UIPart_goods.h"

namespace {
using Ostframework::ConfigLoadMgr;

constexpr int kPityStep = 2;  // percent added per box without a design
// Where the rewards come to rest: rows of three, each row centred.
constexpr int kSlotsPerRow = 3;
constexpr float kSlotSpacing = 330.0f;
constexpr float kFirstRowY = 620.0f;
constexpr float kRowStep = 330.0f;

// The pools are kept as pointers, so their contents are read at each draw and not when these
// constants are set up.
const UI_BoxOpen::BoxKind kNormal{ConstData::numberOfBoxFailId, 10, 3, &ConfigLoadMgr::boxRatio_equip,
                                  &ConfigLoadMgr::boxRatio_material, 0.5f};
const UI_BoxOpen::BoxKind kSuper{ConstData::numberOfSuperBoxFail, 30, 5, &ConfigLoadMgr::superBoxRatio_equip,
                                 &ConfigLoadMgr::superBoxRatio_material, 1.0f};

void Show(Ref<Image>& image, bool on) {
    if (Image* i = image.Get()) i->gameObject()->SetActive(on);
}
}  // namespace

const UI_BoxOpen::BoxKind* UI_BoxOpen::Kind(int type) {
    if (type == 0) return &kNormal;
    if (type == 1) return &kSuper;
    return nullptr;
}

// A normal box after 5 misses gives 2 * 5 + 10 = 20 percent; after 45 it reaches 100 and the cap
// holds it there. DrawRewards has the same sum written out, so the two must change together.
int UI_BoxOpen::DesignChance(int type, int f) {
    const BoxKind* kind = Kind(type);
    return kind ? std::min(100, kPityStep * f + kind->baseChance) : 0;
}

std::vector<GoodsDat> UI_BoxOpen::DrawRewards(int type) {
    std::vector<GoodsDat> rewards;
    const BoxKind* kind = Kind(type);
    if (!kind) return rewards;
    std::vector<int> designs;
    for (int id : *kind->equipPool)
        if (!LocalSaveMgr::HadEquipmentCAD(id)) designs.push_back(id);
    if (!designs.empty()) {
        int r = Random::Range(0, 100);
        int f = LocalSaveMgr::GetNumberOfStatistics(kind->pityKey);
        // r runs from 0 to 99, so a sum of 20 wins with 0 to 19. A sum of 100 or more wins with
        // any r, which is why no cap is needed here.
        if (r < kPityStep * f + kind->baseChance) {
            // A win starts the count again from 0, and a miss adds one. Each box type has its own
            // key, so normal boxes do not raise the chance of super ones.
            LocalSaveMgr::SetNumberOfStatistics(kind->pityKey, 0);
            rewards.emplace_back(designs[Random::Range(0, static_cast<int>(designs.size()))], 1);
        } else {
            LocalSaveMgr::AddNumberOfStatistics(kind->pityKey);
        }
    }
    // Works on a copy, because drawn entries are removed and the shared pool must stay whole for
    // the next box.
    std::vector<GoodsDat> left = *kind->materialPool;
    for (int drawn = 0; drawn < kind->materials && !left.empty(); ++drawn) {
        // pick is a copy because the erase below shifts the elements of left. The erase goes by
        // id, so a pool that lists one id with several counts still gives it at most once.
        GoodsDat pick = left[Random::Range(0, static_cast<int>(left.size()))];
        rewards.push_back(pick);
        std::erase_if(left, [&](const GoodsDat& g) { return g.id == pick.id; });
    }
    return rewards;
}

std::string UI_BoxOpen::SlotLabel(const GoodsDat& reward) {
    std::string name;
    // Ids 2000 to 2999 are looked up in the equipment table and the others in the goods table. An
    // id its table lacks leaves the name empty, and the label is then just a line break and the
    // count.
    if (reward.id >= 2000 && reward.id <= 2999) {
        if (const equip_Config* row = ConfigLoadMgr::equipConfigMgr.GetData(reward.id)) name = row->name;
    } else if (const Goods_Config* row = ConfigLoadMgr::goodsConfigMgr.GetData(reward.id)) {
        name = row->name;
    }
    return name + "\nx" + std::to_string(reward.count);
}

void UI_BoxOpen::Awake() {
    UI_BoxOpenBase::Awake();
    TakeInstance();
    Show(Box_usual_Image, false);
    Show(Box_prime_Image, false);
    items.clear();
    if (Transform* slots = transform()->Find("goods")) {
        // Child order becomes the order of the reveal. The slots start hidden and BoxAnimation
        // turns them on one at a time.
        for (int i = 0; i < slots->childCount(); ++i) {
            GameObject* slot = slots->GetChild(i)->gameObject();
            if (UIPart_goods* widget = slot->GetComponent<UIPart_goods>()) items.push_back(widget);
            slot->SetActive(false);
        }
    }
    PlinthEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener([this] { ClickCallback(); });
}

void UI_BoxOpen::OpenBox(int type) {
    const BoxKind* kind = Kind(type);
    // An unknown type draws and shows nothing, but the save is still written.
    if (!kind) {
        LocalSaveMgr::Save();
        return;
    }
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("box_open");
    _rewardGoods.clear();
    Ref<Image>& model = type == 0 ? Box_usual_Image : Box_prime_Image;
    Show(model, true);
    if (ModelAnimation* clip = (type == 0 ? Box_usual_ModelAnimation : Box_prime_ModelAnimation).Get()) clip->Play();
    _rewardGoods = DrawRewards(type);
    // The slots must be placed before the animation starts, because BoxAnimation takes the
    // position it finds as the place to land.
    ArrangeSlots(static_cast<int>(_rewardGoods.size()));
    StartCoroutine(BoxAnimation(kind->openTime));
    // This Save also stores the pity counter that DrawRewards moved. Rewards beyond the number of
    // slots are added too, though they are not shown.
    LocalSaveMgr::AddGoods(_rewardGoods);
    LocalSaveMgr::Save();
}

void UI_BoxOpen::ArrangeSlots(int count) {
    count = std::min(count, static_cast<int>(items.size()));
    for (int i = 0; i < count; ++i) {
        UIPart_goods* slot = items[i].Get();
        if (!slot) continue;
        // Five rewards give a first row at x -330, 0 and 330 with y 620, and a second row with
        // inRow 2 at x -165 and 165 with y 290.
        int row = i / kSlotsPerRow;
        int inRow = std::min(kSlotsPerRow, count - row * kSlotsPerRow);
        float x = (static_cast<float>(i % kSlotsPerRow) - (inRow - 1) * 0.5f) * kSlotSpacing;
        slot->transform()->SetLocalPosition({x, kFirstRowY - row * kRowStep, 0.0f});
    }
}

Routine UI_BoxOpen::BoxAnimation(float openTime) {
    ani_playing = true;
    co_await WaitForSeconds{openTime};
    Vector3 from = Box_usual_RectTransform ? Box_usual_RectTransform->transform()->position() : transform()->position();
    for (size_t i = 0;; ++i) {
        if (i >= items.size()) break;
        UIPart_goods* slot = items[i].Get();
        if (i >= _rewardGoods.size()) {
            if (slot) slot->gameObject()->SetActive(false);
            break;
        }
        if (slot) {
            if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("get_item");
            slot->gameObject()->SetActive(true);
            slot->SetIcon(_rewardGoods[i].id, kSlotSize);
            if (Text* label = slot->count.Get()) label->SetText(SlotLabel(_rewardGoods[i]));
            Transform* t = slot->transform();
            // home has to be read before SetPosition puts the slot on the box; the move then
            // brings it back there.
            Vector3 home = t->localPosition();
            t->SetPosition(from);
            t->SetLocalScale({0, 0, 0});
            Tweens::Scale(t, {1, 1, 1}, kRevealTime)->SetEase(Ease::InQuad);
            // The next slot starts 0.2 s later while this one moves for 0.8 s, so several are in
            // flight at once. After the last start come 0.2 + 0.5 = 0.7 s of waiting, so the panel
            // can be closed before that move ends, and the Refs are tested for this.
            Ref<UI_BoxOpen> self = this;
            Ref<UIPart_goods> moved = slot;
            Tweens::LocalMove(t, home, kRevealTime)->SetEase(Ease::InOutQuad)->OnComplete([self, moved] {
                if (UI_BoxOpen* panel = self.Get()) panel->MoveEnd(moved.Get());
            });
        }
        co_await WaitForSeconds{kRevealGap};
    }
    co_await WaitForSeconds{kRevealEnd};
    ani_playing = false;
}

void UI_BoxOpen::MoveEnd(UIPart_goods* slot) {
    if (!slot) return;
    slot->transform()->SetLocalScale({1, 1, 1});
    Tweens::PunchScale(slot->transform(), {0.1f, 0.1f, 0.1f}, 1.0f);
}

void UI_BoxOpen::ClickCallback() {
    if (ani_playing) return;
    DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false);
}
