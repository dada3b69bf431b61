#pragma once

// A task's progress and whether its reward has been taken.
struct TaskDat {
    int prograss = 0;
    bool rewardGeted = false;
    bool operator==(const TaskDat&) const = default;

    template <typename R, typename F>
    static void Members(R& r, F&& visit) {
        visit("prograss", r.prograss);
        visit("rewardGeted", r.rewardGeted);
    }
};
