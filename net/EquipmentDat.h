#pragma once
#include "net/WireFields.h"

namespace NetworkFrame {

// The wire form of one equipment entry (not the save's own record).
class EquipmentDat : public WireRecord<EquipmentDat> {
public:
    int32_t Id = 0;
    int32_t Complete = 0;
    int32_t Durability = 0;
    template <class V>
    void Fields(V& v) {
        v(Id), v(Complete), v(Durability);
    }
};

}  // namespace NetworkFrame
