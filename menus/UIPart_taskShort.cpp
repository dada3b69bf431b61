/*
 * Set matches reward cells to parsed rewards by index and ends in Refresh, which redraws the
 * stored task and does nothing before the first Set.
 */
#include "menus/UIPart_taskShort.h"

#include "menus/TaskCellView.h"
#include "menus/UIPart_goods.h"

void UIPart_taskShort::Set(const Cof_Task* p_taskCg) {
    taskCg = p_taskCg;
    rewards = TaskCellView::ParseRewards(p_taskCg->rewardId);
    // The loop runs over the cells, not the rewards, so a reused cell is also cleared: with two
    // rewards the third cell is hidden.
    for (size_t i = 0; i < rewardArray.size(); ++i) {
        const bool shown = i < rewards.size();
        rewardArray[i].gObject->SetActive(shown);
        if (shown) rewardArray[i].eGoods()->Set(rewards[i], 0);
    }
    Refresh();
}

void UIPart_taskShort::Refresh() {
    if (taskCg) TaskCellView::ShowTask(*taskCg, title, details, prograss_fg, prograssValue, {&go, &get, &geted});
}
