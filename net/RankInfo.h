/*
 * Carries one row of a rank list as plain values and passes them to a visitor in Fields.
 */
#pragma once
#include "net/WireFields.h"

namespace NetworkFrame {

// One row of a rank list.
class RankInfo : public WireRecord<RankInfo> {
public:
    int64_t PlayerId = 0;
    std::string PlayerName;
    int32_t CardBg = 0;
    int32_t HeadPortrait = 0;
    int32_t HeadPortraitBox = 0;
    int32_t Dan = 0;
    int32_t Star = 0;
    int32_t Win = 0;
    int32_t Fail = 0;
    int32_t RankIndex = 0;  // 1 first
    int32_t PlayerTitle = 0;
    // The visiting order is the row's wire layout, so both ends must agree on it.
    template <class V>
    void Fields(V& v) {
        v(PlayerId), v(PlayerName), v(CardBg), v(HeadPortrait), v(HeadPortraitBox), v(Dan), v(Star);
        v(Win), v(Fail), v(RankIndex), v(PlayerTitle);
    }
};

}  // namespace NetworkFrame
