/*
 * Prepares what a task cell shows: its rewards, read from JSON text, and its look before any
 * progress.
 */
#include "menus/TaskCellView.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::vector<GoodsDat> TaskCellView::ParseRewards(const std::string& p_rewardId) {
    std::vector<GoodsDat> goods;
    // The last argument turns exceptions off; malformed text becomes a value that is no array and
    // gives an empty list.
    nlohmann::json list = nlohmann::json::parse(p_rewardId, nullptr, false);
    if (!list.is_array()) return goods;
    // A missing key reads as null and fails the integer test, so an entry with an id but no count
    // is dropped.
    for (const nlohmann::json& entry : list)
        if (entry.is_object() && entry.value("id", nlohmann::json()).is_number_integer() &&
            entry.value("count", nlohmann::json()).is_number_integer())
            goods.emplace_back(entry["id"].get<int>(), entry["count"].get<int>());
    return goods;
}

void TaskCellView::ShowTask(const Cof_Task& p_task, E& p_title, E& p_details, E& p_fill, E& p_value,
                            std::initializer_list<E*> p_buttons) {
    p_title.eText()->SetText(p_task.tip_wordId);
    p_details.eText()->SetText(p_task.tip);
    for (E* button : p_buttons) button->gObject->SetActive(false);
    p_value.eText()->SetText("0/" + std::to_string(p_task.taskCount));
    p_fill.eImage()->SetFillAmount(0);
}
