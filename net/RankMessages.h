#pragma once
// The rank-list messages (5001xx client to server, 5002xx server to client).
#include "net/RankInfo.h"

namespace NetworkFrame {

// RankType 1 by matches won, 2 by dan.
class ReqRankListMessage : public WireMessage<ReqRankListMessage, 500100> {
public:
    static constexpr const char* kName = "ReqRankListMessage";
    int32_t RankType = 0;
    template <class V>
    void Fields(V& v) { v(RankType); }
};

class ReqUpdateRankMessage : public WireMessage<ReqUpdateRankMessage, 500101> {
public:
    static constexpr const char* kName = "ReqUpdateRankMessage";
    int32_t RankType = 0;
    int32_t RankValue = 0;
    template <class V>
    void Fields(V& v) { v(RankType), v(RankValue); }
};

// MyRank -1 when not ranked.
class ResRankListMessage : public WireMessage<ResRankListMessage, 500200> {
public:
    static constexpr const char* kName = "ResRankListMessage";
    const std::vector<RankInfo>& GetRankList() const { return _rankList; }
    void SetRankList(std::vector<RankInfo> list) { _rankList = std::move(list); }
    int32_t MyRank = -1;
    template <class V>
    void Fields(V& v) { v(_rankList), v(MyRank); }

private:
    std::vector<RankInfo> _rankList;
};

}  // namespace NetworkFrame
