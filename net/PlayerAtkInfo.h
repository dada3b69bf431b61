#pragma once
#include "net/PlayerSelectItemPathInfo.h"

namespace NetworkFrame {

// One attack of a match turn: the equipment in use and the linked path in link order.
class PlayerAtkInfo : public WireRecord<PlayerAtkInfo> {
public:
    int32_t EquipID = 0;
    const std::vector<PlayerSelectItemPathInfo>& GetSelectList() const { return _selectList; }
    void SetSelectList(std::vector<PlayerSelectItemPathInfo> list) { _selectList = std::move(list); }
    // "equip N: cell cell ...", for logs.
    std::string Text() const {
        std::string text = "equip " + std::to_string(EquipID) + ":";
        for (const PlayerSelectItemPathInfo& cell : _selectList) text += " " + cell.Text();
        return text;
    }
    template <class V>
    void Fields(V& v) {
        v(EquipID);
        v(_selectList);
    }

private:
    std::vector<PlayerSelectItemPathInfo> _selectList;
};

}  // namespace NetworkFrame
