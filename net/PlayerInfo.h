/*
 * Holds one player record as plain values plus three lists, and hands every one of them to a
 * visitor through Fields. The lists are private, so code outside reads them by const reference and
 * replaces each as a whole.
 */
#pragma once
#include "net/EquipmentDat.h"

namespace NetworkFrame {

// A record of the vocabulary that no message carries.
class PlayerInfo : public WireRecord<PlayerInfo> {
public:
    int32_t IsBind = 0;
    int32_t Tourist = 0;
    int64_t PlayerId = 0;
    std::string Platform;
    int32_t UpdateLocalData = 0;
    std::string DeviceId;
    int32_t NewArchive = 0;
    std::string LastLoginTime;
    std::string LastRefectionTime;
    const std::vector<int32_t>& GetFunctionActive() const { return _functionActive; }
    void SetFunctionActive(std::vector<int32_t> list) { _functionActive = std::move(list); }
    const std::vector<int32_t>& GetFinishedTeach() const { return _finishedTeach; }
    void SetFinishedTeach(std::vector<int32_t> list) { _finishedTeach = std::move(list); }
    const std::vector<EquipmentDat>& GetEquipmentLibrary() const { return _equipmentLibrary; }
    void SetEquipmentLibrary(std::vector<EquipmentDat> list) { _equipmentLibrary = std::move(list); }
    // The visitor is called in this order, which matches the declarations. For a wire record the
    // order is the layout, so moving, adding or dropping an entry changes what the other end must
    // read.
    template <class V>
    void Fields(V& v) {
        v(IsBind), v(Tourist), v(PlayerId), v(Platform), v(UpdateLocalData), v(DeviceId), v(NewArchive);
        v(LastLoginTime), v(LastRefectionTime), v(_functionActive), v(_finishedTeach), v(_equipmentLibrary);
    }

private:
    std::vector<int32_t> _functionActive;
    std::vector<int32_t> _finishedTeach;
    std::vector<EquipmentDat> _equipmentLibrary;
};

}  // namespace NetworkFrame
