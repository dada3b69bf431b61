/*
 * Set parses the task's rewards, shows the first one or hides the reward cell, and ends in
 * Refresh, which redraws the stored task and does nothing before the first Set.
 */
#include "menus/UIPart_taskLong.h"

#include "menus/TaskCellView.h"
#include "menus/UIPart_goods.h"

void UIPart_taskLong::Set(const Cof_Task* p_taskCg) {
    taskCg = p_taskCg;
    rewards = TaskCellView::ParseRewards(p_taskCg->rewardId);
    reward.gObject->SetActive(!rewards.empty());
    // The empty check is needed because front() on an empty vector is undefined.
    if (!rewards.empty()) reward.eGoods()->Set(rewards.front(), 0);
    Refresh();
}

void UIPart_taskLong::Refresh() {
    if (taskCg) TaskCellView::ShowTask(*taskCg, title, details, prograss_fg, prograssValue, {&go, &get, &geted});
}
