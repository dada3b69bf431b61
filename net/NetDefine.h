#pragma once
#include <cstdint>

struct NetDefine {
    // A server frame's size must be below this.
    static constexpr int MAX_REVEIVE_BUFFER_LENGTH = 65536;
    // A client frame must be shorter than this.
    static constexpr int MAX_SEND_BUFFER_LENGTH = 10240;
    // The most bytes a compressed server body may inflate to.
    static constexpr int MAX_INFLATED_LENGTH = 1 << 20;
    // The longest account id or password a login or an account creation may carry, in bytes.
    static constexpr int MAX_ACCOUNT_LENGTH = 64;
    // Client frame head: size word, check word, id, reserved.
    static constexpr int CLIENT_HEAD_LENGTH = 16;
    // Decoded server messages waiting for dispatch (about ten seconds of ticks); past it the newest
    // arrivals are dropped.
    static constexpr int MAX_PENDING_MESSAGES = 1024;
    // Messages kept for a resend while the link is down; past it the oldest one goes.
    static constexpr int MAX_FAILED_TO_SEND_MESSAGES = 128;
    // The longest body an HTTP fetch (server list, announcement) accepts, in bytes.
    static constexpr int MAX_HTTP_BODY_LENGTH = 1 << 20;
};

enum class NetState : int { Disconnected = 0, Connecting = 1, Connected = 2, Droped = 3 };
const char* NetStateName(NetState state);

// Bits of the top byte of a server frame's head (and of a client frame's size word).
enum MessageSpecialFlag : int { None = 0, Compressed = 1, Encrypted = 2 };

// Receive progress of the part of a frame being read.
struct BufferInfo {
    int bufferSize = 0;
    int readSize = 0;
    int specialFlag = 0;
};
