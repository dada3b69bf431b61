#pragma once
#include <string>

#include "net/WireFields.h"

namespace NetworkFrame {

// One board cell; -888 in a field means no cell.
class PlayerSelectItemPathInfo : public WireRecord<PlayerSelectItemPathInfo> {
public:
    // The value of a field that holds no cell (and of a column with no row).
    static constexpr int32_t kNone = -888;

    PlayerSelectItemPathInfo() = default;
    PlayerSelectItemPathInfo(int32_t high, int32_t wide) : High(high), Wide(wide) {}
    static PlayerSelectItemPathInfo None() { return {kNone, kNone}; }
    int32_t High = 0;  // row, 0 at the top
    int32_t Wide = 0;  // column 0 to 6
    template <class V>
    void Fields(V& v) {
        v(High);
        v(Wide);
    }
    bool operator==(const PlayerSelectItemPathInfo& o) const { return High == o.High && Wide == o.Wide; }
    // "row,column", for logs.
    std::string Text() const { return std::to_string(High) + "," + std::to_string(Wide); }
};

}  // namespace NetworkFrame
