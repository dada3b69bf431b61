/*
 * Runs one TCP connection with asio on two pool threads and cuts the incoming bytes into frames. A
 * connect resolves the host, opens the socket and starts a loop of reading a 4-byte head, reading
 * the body, decoding it and calling the handler. Sends are built in one buffer on the caller's
 * thread, copied to a queue and written one after another. _socketLock guards the socket, the
 * timer and the queue, and completions carry their own socket, so that leftovers of a closed link
 * can be told apart.
 */
#include "net/TcpConnect.h"

#include "engine/log/Log.h"
#include "net/SerializeUtils.h"
#include "net/WireError.h"
#include "net/WireFrame.h"
#include "net/ZlibInflater.h"

const char* NetStateName(NetState state) {
    switch (state) {
        case NetState::Disconnected: return "Disconnected";
        case NetState::Connecting: return "Connecting";
        case NetState::Connected: return "Connected";
        case NetState::Droped: return "Droped";
    }
    return "Unknown";
}

TcpConnect::TcpConnect()
    : _work(asio::make_work_guard(_io)),
      _receiveBuffer(NetDefine::MAX_REVEIVE_BUFFER_LENGTH),
      _sendBuffer(NetDefine::MAX_SEND_BUFFER_LENGTH),
      _sendStream(_sendBuffer.data(), _sendBuffer.size()) {
    // The work guard keeps run() from returning while nothing is pending, so the threads stay
    // until the destructor.
    for (int i = 0; i < 2; ++i) _pool.emplace_back([this] { _io.run(); });
}

TcpConnect::~TcpConnect() {
    {
        std::lock_guard lock(_socketLock);
        asio::error_code ignored;
        if (_socket) _socket->close(ignored);
        if (_connectTimer) _connectTimer->cancel();
    }
    // The lock is released by now, since handlers still running on the pool may need it before the
    // joins can finish. The handlers use this object, so no thread may outlive it; a lookup in
    // progress is waited for.
    _work.reset();
    _io.stop();
    for (auto& t : _pool) t.join();
}

void TcpConnect::SetReceiveMsgEvent(ReceiveHandler handler) {
    std::lock_guard lock(_receiveLock);
    ReceiveMsgEvent = std::move(handler);
}

void TcpConnect::Deliver(ByteStream& frame) {
    // Held while the handler runs, so SetReceiveMsgEvent returns only when no delivery to the old
    // handler is under way.
    std::lock_guard lock(_receiveLock);
    if (ReceiveMsgEvent) ReceiveMsgEvent(frame);
}

void TcpConnect::SetIpAddress(const std::string& ip, int port) {
    _serverDomainName = ip;
    _serverPort = port;
}

void TcpConnect::SetCurNetState(NetState state) {
    _curNetState.exchange(state);
    Log::Info(Str("TcpConnect.CurNetState: ", NetStateName(state)));
}

bool TcpConnect::IsConnected() {
    std::lock_guard lock(_socketLock);
    return _socket && _socket->is_open() && CurNetState() == NetState::Connected;
}

void TcpConnect::SetNoDelay(bool on) {
    if (on == _noDelay) return;
    _noDelay = on;
    std::lock_guard lock(_socketLock);
    asio::error_code ignored;
    if (_socket) _socket->set_option(asio::ip::tcp::no_delay(on), ignored);
}

void TcpConnect::SetEncryptionKey(std::vector<uint8_t> key) {
    // An empty key leaves the present one in place. Pool threads read the key without a lock, so
    // set it before connecting.
    if (!key.empty()) _encryptionKey = std::move(key);
}

void TcpConnect::EncryptDecrypt(uint8_t* data, size_t dataLength, size_t startPos, const std::vector<uint8_t>& key) {
    WireFrame::EncryptDecrypt(data, dataLength, startPos, key);
}

// Takes _socketLock; code here that already holds it compares with _socket directly.
bool TcpConnect::IsCurrent(const SocketPtr& sock) {
    std::lock_guard lock(_socketLock);
    return sock == _socket;
}

// The name is resolved on a pool thread, so a slow lookup never holds up the caller's frame; the
// connect time-out runs from here and so covers the lookup as well.
void TcpConnect::StartConnect() {
    NetState state = CurNetState();
    if (state == NetState::Connecting || state == NetState::Connected) {
        Log::Warning("Tcp is already connected");
        return;
    }
    SetCurNetState(NetState::Connecting);
    _sendMsgCount = 0;
    _receivedMsgCount.store(0);
    _noDelay = true;
    auto sock = std::make_shared<Socket>(_io);
    auto timer = std::make_shared<asio::steady_timer>(_io, std::chrono::milliseconds(TCP_CONNECT_TIMEOUT));
    {
        std::lock_guard lock(_socketLock);
        asio::error_code ignored;
        if (_socket) _socket->close(ignored);  // a dropped link's socket
        _socket = sock;
        _connectTimer = timer;
        // Queued frames carry check words counted on the old link, and the count has just
        // restarted at 0.
        _sendQueue.clear();
        // The old link's OnSend returns early once the socket is replaced, so a flag left true
        // would keep the new link from ever writing.
        _writing = false;
    }
    timer->async_wait([this, sock](const asio::error_code& ec) { BeginConnentTimeOut(ec, sock); });
    // Host, port and resolver are copied, so a later SetIpAddress cannot change them under the
    // pool thread.
    asio::post(_io, [this, sock, host = _serverDomainName, port = _serverPort, resolve = _resolver] {
        ConnectResolved(sock, host, port, resolve);
    });
}

// Blocks until the lookup ends and throws when it fails; ConnectResolved turns the exception into
// a drop.
std::vector<asio::ip::tcp::endpoint> TcpConnect::ResolveHost(const std::string& host, int port) {
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    std::vector<asio::ip::tcp::endpoint> addresses;
    for (const auto& entry : resolver.resolve(host, std::to_string(port))) addresses.push_back(entry.endpoint());
    return addresses;
}

// Pool thread. A connection closed or timed out during the lookup is left alone.
void TcpConnect::ConnectResolved(const SocketPtr& sock, const std::string& host, int port, const Resolver& resolve) {
    std::vector<asio::ip::tcp::endpoint> addresses;
    std::string failure;
    try {
        addresses = resolve ? resolve(host, port) : ResolveHost(host, port);
        if (addresses.empty()) failure = "no address for " + host;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Tested before the failure, so that a failed lookup of an abandoned connect cannot drop a
    // newer link.
    if (!IsCurrent(sock) || CurNetState() != NetState::Connecting) return;
    if (!failure.empty()) {
        NetDrop(failure);
        return;
    }
    const asio::ip::tcp::endpoint& endpoint = addresses.front();
    try {
        std::lock_guard lock(_socketLock);
        // Opened by hand so that no-delay can be set before the connect begins.
        sock->open(endpoint.protocol());
        sock->set_option(asio::ip::tcp::no_delay(true));
        sock->async_connect(endpoint, [this, sock](const asio::error_code& ec) { OnConnect(ec, sock); });
    } catch (const std::exception& e) {
        NetDrop(e.what());
    }
}

void TcpConnect::BeginConnentTimeOut(const asio::error_code& ec, const SocketPtr& sock) {
    // Cancelling the timer normally ends here with operation_aborted; one that had already expired
    // meets the socket and state checks instead.
    if (ec == asio::error::operation_aborted || !IsCurrent(sock)) return;
    if (CurNetState() == NetState::Connecting) NetDrop("Tcp connect timeout!");
}

void TcpConnect::OnConnect(const asio::error_code& ec, const SocketPtr& sock) {
    if (ec == asio::error::operation_aborted) return;
    {
        // Under the lock, so that a close on the main thread cannot slip in between the check and
        // the new state.
        std::lock_guard lock(_socketLock);
        if (sock != _socket) return;
        if (_connectTimer) _connectTimer->cancel();
        if (!ec) SetCurNetState(NetState::Connected);
    }
    if (ec) {
        NetDrop(ec.message());
        return;
    }
    ReceiveHead(sock);
}

// Reads on the socket whose completion got here: if the link was closed and a new connect begun
// meanwhile, the new socket is left to its own connect.
void TcpConnect::ReceiveHead(const SocketPtr& sock) {
    std::lock_guard lock(_socketLock);
    if (CurNetState() != NetState::Connected || sock != _socket) return;
    _bufferInfo = {4, 0, 0};
    ReadHeadPart(sock);
}

// Caller holds _socketLock.
void TcpConnect::ReadHeadPart(const SocketPtr& sock) {
    if (!sock || !sock->is_open()) {
        Log::Warning("Network dropped, error: Receive message head failed");
        _curNetState.exchange(NetState::Droped);
        return;
    }
    // A read may bring fewer bytes than asked, so each one continues at readSize. The handler's
    // copy of sock keeps the socket object alive until it has run.
    sock->async_read_some(asio::buffer(_tcpHeadBuffer + _bufferInfo.readSize, 4 - _bufferInfo.readSize),
                          [this, sock](const asio::error_code& ec, size_t n) { OnReceiveHead(ec, n, sock); });
}

void TcpConnect::OnReceiveHead(const asio::error_code& ec, size_t bytes, const SocketPtr& sock) {
    if (CurNetState() != NetState::Connected || !IsCurrent(sock)) return;
    if (ec || bytes == 0) {
        NetDrop(ec && ec != asio::error::eof ? ec.message() : "Receive message head failed");
        return;
    }
    _bufferInfo.readSize += static_cast<int>(bytes);
    std::lock_guard lock(_socketLock);
    if (_bufferInfo.readSize < 4) {
        ReadHeadPart(sock);
        return;
    }
    uint32_t head = WireFrame::GetU32(_tcpHeadBuffer);
    // The low 24 bits are the body size and the top 8 the flags: 0x02000010 gives 16 bytes and a
    // flag value of 2.
    int size = static_cast<int>(head & 0xFFFFFF);
    _bufferInfo = {size, 0, static_cast<int>(head >> 24)};
    // 24 bits can claim up to 16,777,215 bytes; the limit keeps the body inside _receiveBuffer. A
    // zero size is refused too, as there would be no body to read.
    if (size == 0 || size >= NetDefine::MAX_REVEIVE_BUFFER_LENGTH) {
        Log::Warning(Str("Network dropped, error: Invalid Message size: ", size, "!"));
        _curNetState.exchange(NetState::Droped);
        return;
    }
    ReadBodyPart(sock);
}

// Caller holds _socketLock.
void TcpConnect::ReadBodyPart(const SocketPtr& sock) {
    sock->async_read_some(
        asio::buffer(_receiveBuffer.data() + _bufferInfo.readSize, _bufferInfo.bufferSize - _bufferInfo.readSize),
        [this, sock](const asio::error_code& ec, size_t n) { OnReceive(ec, n, sock); });
}

void TcpConnect::OnReceive(const asio::error_code& ec, size_t bytes, const SocketPtr& sock) {
    if (CurNetState() != NetState::Connected || !IsCurrent(sock)) return;
    if (ec || bytes == 0) {
        NetDrop(ec && ec != asio::error::eof ? ec.message() : "Receive message failed");
        return;
    }
    _bufferInfo.readSize += static_cast<int>(bytes);
    // A body of 1000 bytes that comes as 600 and 400 passes here twice; the first pass asks for
    // the other 400.
    if (_bufferInfo.readSize < _bufferInfo.bufferSize) {
        std::lock_guard lock(_socketLock);
        ReadBodyPart(sock);
        return;
    }
    // Runs without _socketLock, so the main thread can send meanwhile. An exception must not leave
    // the completion handler, or it would escape run() and end the program.
    try {
        DeliverFrame();
    } catch (const std::exception& e) {
        NetDrop(e.what());
        return;
    }
    _receivedMsgCount.fetch_add(1);
    // The next read starts only after delivery, which keeps frames in order and the receive buffer
    // unchanged while the handler uses it.
    ReceiveHead(sock);
}

void TcpConnect::DeliverFrame() {
    size_t size = static_cast<size_t>(_bufferInfo.bufferSize);
    if (_bufferInfo.specialFlag & MessageSpecialFlag::Encrypted)
        EncryptDecrypt(_receiveBuffer.data(), size, 4, _encryptionKey);
    if (_bufferInfo.specialFlag & MessageSpecialFlag::Compressed) {
        try {
            ZlibInflater::UnCompress(_receiveBuffer.data(), size, _uncompressedStream);
        } catch (const std::exception& e) {
            // The frame is skipped but the link lives on: its bytes are all read, so the next head
            // is still found in the right place.
            Log::Error(Str("Uncompress exception: ", e.what()));
            return;
        }
        Deliver(_uncompressedStream);
        return;
    }
    ByteStream view = ByteStream::View(_receiveBuffer.data(), size);
    Deliver(view);
}

void TcpConnect::SendMessage(const Message& message, bool enableEncryption) {
    if (CurNetState() != NetState::Connected) {
        Log::Warning(Str("Send message ", message.ClassName(), " failed, tcp not connected!"));
        return;
    }
    // One buffer serves all messages, so calls must come from one thread at a time.
    _sendStream.Clear();
    try {
        // Holds the place of the head, which is filled in below once the length is known.
        for (int i = 0; i < 4; ++i) SerializeUtils::WriteInt(_sendStream, 0);
        message.Serialize(_sendStream);
    } catch (const WireError&) {
        Log::Warning("Message size exceed the MAX_SEND_BUFFER_LENGTH!");
        return;
    }
    size_t length = _sendStream.Length();
    if (length >= static_cast<size_t>(NetDefine::MAX_SEND_BUFFER_LENGTH)) {
        Log::Warning("Message size exceed the MAX_SEND_BUFFER_LENGTH!");
        return;
    }
    // The stated length leaves out the length word itself: a 40-byte frame says 36.
    auto lengthMinus4 = static_cast<uint32_t>(length - 4);
    uint8_t* frame = _sendBuffer.data();
    WireFrame::PutU32(frame, lengthMinus4 | (enableEncryption ? WireFrame::kEncryptedBit : 0));
    // The check word takes in the number of messages sent since the connect, so the count must
    // rise by one for each frame and restart with each connection.
    WireFrame::PutU32(frame + 4, WireFrame::CheckWord(lengthMinus4, static_cast<uint32_t>(_sendMsgCount),
                                                      _checkWordConstant));
    WireFrame::PutU32(frame + 8, static_cast<uint32_t>(message.GetId()));
    if (enableEncryption) EncryptDecrypt(frame, length, NetDefine::CLIENT_HEAD_LENGTH, _encryptionKey);
    SendMessage(frame, static_cast<int>(length));
    ++_sendMsgCount;
}

void TcpConnect::SendMessage(const uint8_t* data, int length) {
    std::unique_lock lock(_socketLock);
    if (!_socket || !_socket->is_open()) {
        lock.unlock();
        NetDrop("socket is closed");
        return;
    }
    // A copy, because the write goes on after this returns while the send buffer is reused for the
    // next message.
    _sendQueue.emplace_back(data, data + length);
    if (!_writing) WriteNext(_socket);
}

// Caller holds _socketLock. One write at a time, so that frames never interleave on the wire.
void TcpConnect::WriteNext(const SocketPtr& sock) {
    if (_sendQueue.empty()) {
        _writing = false;
        return;
    }
    _writing = true;
    // The frame stays at the front of the queue until OnSend removes it, since the write reads
    // from it.
    asio::async_write(*sock, asio::buffer(_sendQueue.front()),
                      [this, sock](const asio::error_code& ec, size_t n) { OnSend(ec, n, sock); });
}

void TcpConnect::OnSend(const asio::error_code& ec, size_t bytes, const SocketPtr& sock) {
    if (CurNetState() != NetState::Connected || !IsCurrent(sock)) return;
    if (ec || bytes == 0) {
        NetDrop(ec ? ec.message() : "Failed to send msg.");
        return;
    }
    std::lock_guard lock(_socketLock);
    if (!_sendQueue.empty()) _sendQueue.pop_front();
    WriteNext(sock);
}

void TcpConnect::CloseConnect() {
    std::unique_lock lock(_socketLock);
    if (CurNetState() == NetState::Disconnected) return;
    if (!_socket) {  // a start that failed before it had a socket
        _curNetState.exchange(NetState::Disconnected);
        return;
    }
    // Set before the close, so completions of the aborted reads and writes find the link no longer
    // connected and do not report a drop.
    _curNetState.exchange(NetState::Disconnected);
    Log::Info("TcpConnect.CurNetState: Disconnected");
    asio::error_code ec;
    if (_socket->is_open()) {
        _socket->shutdown(Socket::shutdown_both, ec);
        ec.clear();
        _socket->close(ec);
    }
    if (_connectTimer) _connectTimer->cancel();
    // Makes IsCurrent false for handlers still under way, which keep the socket object alive by
    // their own copy.
    _socket.reset();
    _sendQueue.clear();
    _writing = false;
    lock.unlock();
    if (ec) NetDrop(ec.message());
}

// Only marks the state, with no callback; the owner finds out by polling it. The socket stays
// until CloseConnect, a new StartConnect or the destructor closes it.
void TcpConnect::NetDrop(const std::string& error) {
    Log::Warning(Str("Network dropped, error: ", error));
    _curNetState.exchange(NetState::Droped);
}
