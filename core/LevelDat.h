#pragma once
#include <vector>

// A passed level: the goal numbers reached there (1-3 the goals, 4 the extra reward).
struct LevelDat {
    std::vector<int> completedTask;
    bool operator==(const LevelDat&) const = default;

    template <typename R, typename F>
    static void Members(R& r, F&& visit) {
        visit("completedTask", r.completedTask);
    }
};
