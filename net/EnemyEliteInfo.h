#pragma once
#include "net/PlayerSelectItemPathInfo.h"

namespace NetworkFrame {

// One action of a board object; EnemyEliteID -888 marks the end of the sender's turn.
class EnemyEliteInfo : public WireRecord<EnemyEliteInfo> {
public:
    // The EnemyEliteID of the report that ends a turn.
    static constexpr int32_t kTurnEnd = -888;

    int32_t EnemyEliteID = 0;
    PlayerSelectItemPathInfo EnemyEliteOldPath;
    PlayerSelectItemPathInfo EnemyEliteNewPath;
    // "id old>new", for logs.
    std::string Text() const {
        return std::to_string(EnemyEliteID) + " " + EnemyEliteOldPath.Text() + ">" + EnemyEliteNewPath.Text();
    }
    template <class V>
    void Fields(V& v) {
        v(EnemyEliteID);
        v(EnemyEliteOldPath);
        v(EnemyEliteNewPath);
    }
};

}  // namespace NetworkFrame
