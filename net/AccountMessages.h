#pragma once
// The connection and account messages (ids 1001xx client to server, 1002xx server to client).
#include "net/WireFields.h"

class ReqKeepAliveMessage : public WireMessage<ReqKeepAliveMessage, 100100> {
public:
    static constexpr const char* kName = "ReqKeepAliveMessage";
};

class ReqServerTimeMessage : public WireMessage<ReqServerTimeMessage, 100102> {
public:
    static constexpr const char* kName = "ReqServerTimeMessage";
};

class ResKeepAliveMessage : public WireMessage<ResKeepAliveMessage, 100200> {
public:
    static constexpr const char* kName = "ResKeepAliveMessage";
};

// Result 0 logged in; 1 failed; -1 no such account; -2 wrong password; -3 bad parameters; -4 abnormal.
class ResLoginResultMessage : public ResultMessage<ResLoginResultMessage, 100201> {
public:
    static constexpr const char* kName = "ResLoginResultMessage";
};

// Milliseconds since 1970.
class ResServerTimeMessage : public WireMessage<ResServerTimeMessage, 100202> {
public:
    static constexpr const char* kName = "ResServerTimeMessage";
    int64_t Time = 0;
    template <class V>
    void Fields(V& v) { v(Time); }
};

namespace NetworkFrame {

class ReqLoginMessage : public WireMessage<ReqLoginMessage, 100101> {
public:
    static constexpr const char* kName = "ReqLoginMessage";
    std::string Account;
    std::string Password;
    int32_t ServerId = 0;
    template <class V>
    void Fields(V& v) { v(Account), v(Password), v(ServerId); }
};

// Tourist 1: a guest account, sent with empty Account and Password (the server makes them).
class ReqCreateAccountMessage : public WireMessage<ReqCreateAccountMessage, 100103> {
public:
    static constexpr const char* kName = "ReqCreateAccountMessage";
    std::string Account;
    std::string Password;
    std::string Platform;
    int32_t ServerId = 0;
    std::string Data;
    int32_t Tourist = 0;
    template <class V>
    void Fields(V& v) { v(Account), v(Password), v(Platform), v(ServerId), v(Data), v(Tourist); }
};

class ReqDeleteAccountMessage : public WireMessage<ReqDeleteAccountMessage, 100104> {
public:
    static constexpr const char* kName = "ReqDeleteAccountMessage";
    std::string Account;
    int32_t ServerId = 0;
    template <class V>
    void Fields(V& v) { v(Account), v(ServerId); }
};

// Result 0 deleted.
class ResDeleteAccountMessage : public ResultMessage<ResDeleteAccountMessage, 100203> {
public:
    static constexpr const char* kName = "ResDeleteAccountMessage";
};

// Result 0 created, -1 account exists, -3 bad parameters.
class ResCreateAccountMessage : public WireMessage<ResCreateAccountMessage, 100204> {
public:
    static constexpr const char* kName = "ResCreateAccountMessage";
    std::string Account;
    std::string Password;
    int32_t Result = 0;
    template <class V>
    void Fields(V& v) { v(Account), v(Password), v(Result); }
};

// Type 1 logged in on another device, 2 account abnormal, 3 quit the game.
class ResCloseGameServerMessage : public WireMessage<ResCloseGameServerMessage, 100205> {
public:
    static constexpr const char* kName = "ResCloseGameServerMessage";
    // Type: 0 logged out, 1 logged in on another device, 2 account abnormal, 3 quit the game,
    // kServerFull the server holds all the links it may and closes this one (the game tries later).
    static constexpr int32_t kServerFull = 4;
    int32_t Type = 0;
    template <class V>
    void Fields(V& v) { v(Type); }
};

// Shares its id with ResCloseGameServerMessage and is never registered.
class ResCreateAccountResultMessage : public ResultMessage<ResCreateAccountResultMessage, 100205> {
public:
    static constexpr const char* kName = "ResCreateAccountResultMessage";
};

}  // namespace NetworkFrame
