#pragma once
#include <asio.hpp>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/ByteStream.h"
#include "net/Message.h"
#include "net/NetDefine.h"

// The one client connection to the game server. Resolves the host and connects on its pool
// threads, under one time-out for both; reads server frames one after another (deciphering and
// inflating them) and hands each frame's id and body to the subscriber on the pool thread that
// completed the read. Builds one client frame per outgoing message. Every failure only marks the link dropped; the hub notices it on its tick.
class TcpConnect {
public:
    using ReceiveHandler = std::function<void(ByteStream&)>;
    // Host name and port to addresses, first choice first; throws when the name cannot be resolved.
    using Resolver = std::function<std::vector<asio::ip::tcp::endpoint>(const std::string& host, int port)>;
    static constexpr int TCP_CONNECT_TIMEOUT = 5000;  // ms

    TcpConnect();
    ~TcpConnect();
    TcpConnect(const TcpConnect&) = delete;
    TcpConnect& operator=(const TcpConnect&) = delete;

    // One subscriber, called on a pool thread. Setting it (to nothing, say, before its owner goes)
    // waits for a call in progress, so the old one never runs after this returns.
    void SetReceiveMsgEvent(ReceiveHandler handler);
    void SetIpAddress(const std::string& ip, int port);
    // Replaces the system's name lookup for the next connects (it runs on a pool thread).
    void SetResolver(Resolver resolver) { _resolver = std::move(resolver); }
    void StartConnect();
    void CloseConnect();
    void SendMessage(const Message& message, bool enableEncryption);
    void SendMessage(const uint8_t* data, int length);
    void NetDrop(const std::string& error);
    void TcpKeepAliveTimeout() { NetDrop("KeepAlive Test timeout!"); }

    NetState CurNetState() const { return _curNetState.load(); }
    void SetCurNetState(NetState state);
    bool IsConnected();
    bool NoDelay() const { return _noDelay; }
    void SetNoDelay(bool on);
    void SetEncryptionKey(std::vector<uint8_t> key);
    void SetCheckWord(uint32_t constant) { _checkWordConstant = constant; }
    int ReceivedMessageCount() const { return _receivedMsgCount.load(); }
    int SendMessageCount() const { return _sendMsgCount; }

    static void EncryptDecrypt(uint8_t* data, size_t dataLength, size_t startPos, const std::vector<uint8_t>& key);

private:
    using Socket = asio::ip::tcp::socket;
    using SocketPtr = std::shared_ptr<Socket>;

    bool IsCurrent(const SocketPtr& sock);
    static std::vector<asio::ip::tcp::endpoint> ResolveHost(const std::string& host, int port);
    void ConnectResolved(const SocketPtr& sock, const std::string& host, int port, const Resolver& resolve);
    void OnConnect(const asio::error_code& ec, const SocketPtr& sock);
    void BeginConnentTimeOut(const asio::error_code& ec, const SocketPtr& sock);
    void ReceiveHead(const SocketPtr& sock);
    void ReadHeadPart(const SocketPtr& sock);
    void OnReceiveHead(const asio::error_code& ec, size_t bytes, const SocketPtr& sock);
    void ReadBodyPart(const SocketPtr& sock);
    void OnReceive(const asio::error_code& ec, size_t bytes, const SocketPtr& sock);
    void DeliverFrame();
    void WriteNext(const SocketPtr& sock);
    void OnSend(const asio::error_code& ec, size_t bytes, const SocketPtr& sock);

    void Deliver(ByteStream& frame);

    std::mutex _receiveLock;  // guards ReceiveMsgEvent and is held while it runs
    ReceiveHandler ReceiveMsgEvent;
    Resolver _resolver;
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _work;
    std::vector<std::thread> _pool;

    std::mutex _socketLock;  // guards _socket, the timer and the send queue
    SocketPtr _socket;
    std::shared_ptr<asio::steady_timer> _connectTimer;
    std::deque<std::vector<uint8_t>> _sendQueue;
    bool _writing = false;

    bool _noDelay = false;
    std::string _serverDomainName;
    int _serverPort = 0;
    std::atomic<NetState> _curNetState{NetState::Disconnected};
    uint8_t _tcpHeadBuffer[4] = {};
    std::vector<uint8_t> _receiveBuffer;
    BufferInfo _bufferInfo;
    ByteStream _uncompressedStream{NetDefine::MAX_INFLATED_LENGTH + 4};
    std::vector<uint8_t> _sendBuffer;
    ByteStream _sendStream;
    std::vector<uint8_t> _encryptionKey{0};
    uint32_t _checkWordConstant = 0;
    int _sendMsgCount = 0;
    std::atomic<int> _receivedMsgCount{0};
};
