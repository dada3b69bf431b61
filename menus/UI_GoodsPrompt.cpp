/*
 * Shows goods chosen by the caller, one popup at a time, on a single reused object. Create reaches
 * that object and calls Show, which either queues the request or fills the slots and starts
 * DisplayAnimation. Being active is the mark of an open popup: Awake and SelfCallback turn the
 * object off and Show turns it on. ban is set at each opening and cleared when DisplayAnimation
 * finishes; taps before that are ignored.
 */
#include "menus/UI_GoodsPrompt.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/ConfigLoadMgr.h"
#include "core/HeroUISpine.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/UIMgr.h"
#include "engine/tween/Tweens.h"
#include "core/ui/UiWidgets.h"
#include "menus/UIPart_goods.h"

namespace {
using UiWidgets::SetShown;
constexpr int kSiblingPosition = 10;
constexpr float kTitleGrow = 0.3f;
constexpr float kTitlePunch = 0.3f;
constexpr float kTitlePunchTime = 1.0f;
constexpr float kLightDelay = 0.3f;
constexpr float kSlotStartScale = 3.0f;
constexpr float kSlotLand = 0.2f;
constexpr float kSlotGap = 0.1f;

GameObject* ObjectOf(E& handle) { return handle.gObject.Get(); }
}  // namespace

// A new popup has turned itself off in Awake, so Show finds it free and does not queue the first
// request.
void UI_GoodsPrompt::Create(Action callback, const std::vector<GoodsDat>& goods) {
    if (!Instance()) DiruRori::UIMgr::Instance()->UICreate(path_prefab, false, {});
    if (UI_GoodsPrompt* popup = Instance()) popup->Show(std::move(callback), goods);
}

// Goods of types 1, 2 and 4 get 200, type 3 gets 800 without a background, and other types, or an
// id missing from the table, get 100. Ids 2000 to 2999 get 200 without a lookup. Callers that need
// just the size may pass null for withBackground.
float UI_GoodsPrompt::SlotSize(int goodsId, bool* withBackground) {
    if (withBackground) *withBackground = true;
    if (goodsId >= 1000 && goodsId <= 1999) {
        const Goods_Config* row = Ostframework::ConfigLoadMgr::goodsConfigMgr.GetData(goodsId);
        int type = row ? row->type : 0;
        if (type == 1 || type == 2 || type == 4) return 200.0f;
        if (type == 3) {
            if (withBackground) *withBackground = false;
            return 800.0f;
        }
        return 100.0f;
    }
    if (goodsId >= 2000 && goodsId <= 2999) return 200.0f;
    return 100.0f;
}

void UI_GoodsPrompt::Awake() {
    UI_GoodsPromptBase::Awake();
    TakeInstance();
    gameObject()->SetActive(false);
    goodsList.clear();
    // The rows are joined in order, so goods[0] fills the first slot of the first row. A slot
    // without the widget is left out, which keeps the list free of gaps.
    for (auto* row : {&goodsP1Array, &goodsP2Array, &goodsP3Array})
        for (E& slot : *row)
            if (UIPart_goods* widget = slot.eGoods()) goodsList.push_back(widget);
}

void UI_GoodsPrompt::Start() {
    PlinthEventListener::Get(gameObject())->onPointerClickNoParameter.AddListener([this] { SelfCallback(); });
}

// A hero that comes with other goods gets an ordinary slot.
bool UI_GoodsPrompt::ShowsHero() const {
    return goods.size() == 1 && goods[0].id >= kFirstHero && goods[0].id <= kLastHero;
}

// Goods past the last slot are not shown: 12 goods with 9 slots give 9.
int UI_GoodsPrompt::SlotsUsed() const { return std::min(static_cast<int>(goods.size()), static_cast<int>(goodsList.size())); }

void UI_GoodsPrompt::Show(Action callback, const std::vector<GoodsDat>& p_goods) {
    if (gameObject()->activeSelf()) {
        // The goods are copied into the queue, so the caller's list may go away while the request
        // waits.
        prompts.push_back({std::move(callback), p_goods});
        return;
    }
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("ui_Get_rewards");
    goods = p_goods;
    actionEnd = std::move(callback);
    ban = true;
    gameObject()->SetActive(true);
    transform()->SetSiblingIndex(kSiblingPosition);
    if (ShowsHero()) {
        for (auto& slot : goodsList)
            if (UIPart_goods* widget = slot.Get()) widget->gameObject()->SetActive(false);
        SetShown(HeroUISpine, true);
        if (::HeroUISpine* figure = HeroUISpine.eHeroUISpine()) figure->InitState(goods[0].id, ::HeroUISpine::AniState::Stand, true);
    } else {
        SetShown(HeroUISpine, false);
        for (size_t i = 0; i < goodsList.size(); ++i) {
            UIPart_goods* widget = goodsList[i].Get();
            if (!widget) continue;
            // Slots are reused, so a background hidden by type 3 goods last time is turned on
            // again, even in slots this popup leaves empty.
            if (Image* back = widget->bg.Get()) back->gameObject()->SetActive(true);
            if (static_cast<int>(i) < SlotsUsed()) {
                bool withBackground = true;
                float size = SlotSize(goods[i].id, &withBackground);
                widget->Set(goods[i], size);
                if (Image* back = widget->bg.Get()) back->gameObject()->SetActive(withBackground);
            }
            // Filled slots are hidden as well; DisplayAnimation turns them on one by one.
            widget->gameObject()->SetActive(false);
        }
    }
    StartCoroutine(DisplayAnimation());
}

Routine UI_GoodsPrompt::DisplayAnimation() {
    if (GameObject* t = ObjectOf(title)) {
        t->transform()->SetLocalScale({0, 0, 0});
        Tweens::Scale(t->transform(), {1, 1, 1}, kTitleGrow)->SetEase(Ease::Linear)->OnComplete([self = Ref<UI_GoodsPrompt>(this)] {
            if (UI_GoodsPrompt* popup = self.Get()) popup->TitleAnimation();
        });
    }
    SetShown(light, false);
    co_await WaitForSeconds{kLightDelay};
    SetShown(light, true);
    if (ShowsHero()) {
        ban = false;
        co_return;
    }
    // A slot shrinks from three times its size in 0.2 s and the next starts after 0.1 s, so
    // neighbours overlap. With 5 goods, taps are accepted after about 0.3 + 5 * 0.1 = 0.8 s.
    for (int i = 0; i < SlotsUsed(); ++i) {
        if (UIPart_goods* widget = goodsList[i].Get()) {
            Transform* t = widget->transform();
            widget->gameObject()->SetActive(true);
            t->SetLocalScale({kSlotStartScale, kSlotStartScale, kSlotStartScale});
            Tweens::Scale(t, {1, 1, 1}, kSlotLand)->SetEase(Ease::Linear);
        }
        co_await WaitForSeconds{kSlotGap};
    }
    ban = false;
}

void UI_GoodsPrompt::TitleAnimation() {
    if (GameObject* t = ObjectOf(title))
        Tweens::PunchScale(t->transform(), {kTitlePunch, kTitlePunch, kTitlePunch}, kTitlePunchTime);
}

void UI_GoodsPrompt::SelfCallback() {
    if (ban) return;
    gameObject()->SetActive(false);
    // Runs a copy, because the callback may ask for another popup, and Show would then replace
    // actionEnd while the old function is still running. The object is already off, so such a
    // request opens at once.
    if (Action done = actionEnd) done();
    if (!prompts.empty()) {
        // The entry leaves the queue before Show, so it cannot come up twice.
        GoodsPromptDat next = std::move(prompts.front());
        prompts.erase(prompts.begin());
        Show(std::move(next.callback), next.goods);
    }
}
