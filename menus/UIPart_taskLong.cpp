#include "menus/UIPart_taskLong.h"

#include "menus/TaskCellView.h"

void UIPart_taskLong::Set(const Cof_Task* p_taskCg) {
    taskCg = p_taskCg;
    rewards = TaskCellView::ParseRewards(p_taskCg->rewardId);
    reward.gObject->SetActive(!rewards.empty());
    if (!rewards.empty()) TaskCellView::ShowReward(reward, rewards.front());
    Refresh();
}

void UIPart_taskLong::Refresh() {
    if (taskCg) TaskCellView::ShowTask(*taskCg, title, details, prograss_fg, prograssValue, {&go, &get, &geted});
}
