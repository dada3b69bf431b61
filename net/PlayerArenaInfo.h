#pragma once
#include "net/WireFields.h"

namespace NetworkFrame {

// One player of a match as the server presents the opponent.
class PlayerArenaInfo : public WireRecord<PlayerArenaInfo> {
public:
    int64_t PlayerId = 0;
    std::string PlayerName;
    int32_t CardBg = 0;
    int32_t PathIcon = 0;
    int32_t HeadPortrait = 0;
    int32_t HeadPortraitBox = 0;
    int32_t PlayerTitle = 0;
    int32_t Pvp_1v1_success = 0;
    int32_t Pvp_1v1_fail = 0;
    int32_t Pvp_1v1_level = 0;
    int32_t Pvp_1v1_star = 0;
    int32_t MapID = 0;        // the match board 1 to 10
    int32_t PlayerIndex = 0;  // 1 or 2: the receiver's own place in the match's role list, plus one
    template <class V>
    void Fields(V& v) {
        v(PlayerId), v(PlayerName), v(CardBg), v(PathIcon), v(HeadPortrait), v(HeadPortraitBox), v(PlayerTitle);
        v(Pvp_1v1_success), v(Pvp_1v1_fail), v(Pvp_1v1_level), v(Pvp_1v1_star), v(MapID), v(PlayerIndex);
    }
};

}  // namespace NetworkFrame
