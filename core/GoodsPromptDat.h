#pragma once
#include <functional>
#include <vector>

#include "core/GoodsDat.h"

namespace DiruRori {

// A goods-received popup waiting while another is on screen. Never saved.
struct GoodsPromptDat {
    std::function<void()> callback;
    std::vector<GoodsDat> goods;
};

}  // namespace DiruRori
