#pragma once
// The saved-data messages (2001xx client to server, 2002xx server to client).
#include "net/WireFields.h"

namespace NetworkFrame {

// Data: the account's save text.
class ReqSavePlayerMessage : public WireMessage<ReqSavePlayerMessage, 200101> {
public:
    static constexpr const char* kName = "ReqSavePlayerMessage";
    std::string Data;
    template <class V>
    void Fields(V& v) { v(Data); }
};

// The server's copy of the account save; completes a login.
class ResPlayerBaseInfoMessage : public WireMessage<ResPlayerBaseInfoMessage, 200201> {
public:
    static constexpr const char* kName = "ResPlayerBaseInfoMessage";
    std::string PlayerInfo;
    template <class V>
    void Fields(V& v) { v(PlayerInfo); }
};

class ResSavePlayerResultMessage : public ResultMessage<ResSavePlayerResultMessage, 200202> {
public:
    static constexpr const char* kName = "ResSavePlayerResultMessage";
};

}  // namespace NetworkFrame
