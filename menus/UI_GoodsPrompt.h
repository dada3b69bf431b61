#pragma once
#include <functional>
#include <vector>

#include "core/GoodsDat.h"
#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "menus/UI_GoodsPromptBase.h"

class UIPart_goods;

// The reward popup: a title, a light and up to nine goods in three rows, or the figure of a hero
// when the reward is a single hero. A popup asked for while one is open waits in the queue; a tap
// after the opening animation closes it, runs its callback, then shows the next one.
class UI_GoodsPrompt : public UI_GoodsPromptBase, public DiruRori::UIBase, public SingleInstance<UI_GoodsPrompt> {
public:
    using Action = std::function<void()>;
    struct GoodsPromptDat {
        Action callback;
        std::vector<GoodsDat> goods;
    };
    static constexpr int kFirstHero = 3000;
    static constexpr int kLastHero = 3999;

    // Opens the popup when there is none, then shows the goods (or queues them).
    static void Create(Action callback, const std::vector<GoodsDat>& goods);
    // The size a slot gives the goods, and whether its background shows.
    static float SlotSize(int goodsId, bool* withBackground = nullptr);

    std::vector<GoodsPromptDat> prompts;
    bool ban = false;
    std::vector<Ref<UIPart_goods>> goodsList;
    std::vector<GoodsDat> goods;
    Action actionEnd;

    void Show(Action callback, const std::vector<GoodsDat>& p_goods);
    void SelfCallback();
    void Refresh() override {}

protected:
    void Awake() override;
    void Start() override;

private:
    Routine DisplayAnimation();
    void TitleAnimation();
    bool ShowsHero() const;
    // The slots the goods shown now fill.
    int SlotsUsed() const;

};
