/*
 * Runs one connection as two independent chains of asynchronous steps. Reading alternates ReadHead
 * and ReadBody, and OnFrame hands each accepted frame to the server before the next head is read.
 * Writing drains a queue that Send fills, one frame at a time. Each pending handler holds a
 * shared_ptr to the session, so the session must already be owned by one when Start is called.
 * Every failure ends in Close, which tells the server once.
 */
#include "server/GameSession.h"

#include "engine/log/Log.h"
#include "net/ByteStream.h"
#include "net/NetDefine.h"
#include "net/WireFrame.h"
#include "server/GameServer.h"

GameSession::GameSession(asio::ip::tcp::socket socket, GameServer& server, const NetSettings& settings,
                         const ServerLimits& limits)
    : socket_(std::move(socket)), server_(server), settings_(settings), limits_(limits), key_(settings.KeyBytes()),
      idle_(socket_.get_executor()), lastFrame_(std::chrono::steady_clock::now()) {
    // The peer may already be gone; the error code form then yields "?" instead of throwing.
    asio::error_code ec;
    auto endpoint = socket_.remote_endpoint(ec);
    peer_ = ec ? "?" : endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

void GameSession::Start() {
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    ReadHead();
    WatchIdle();
}

void GameSession::WatchIdle() {
    // Frames don't touch the timer; it re-arms itself when it fires early. With a 30 s limit and a
    // last frame at 20 s, it fires at 30 s, sees 10 s of silence and waits until 50 s.
    idle_.expires_at(lastFrame_ + limits_.readTimeout);
    idle_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
        if (ec || !self->open_) return;
        if (std::chrono::steady_clock::now() - self->lastFrame_ < self->limits_.readTimeout) return self->WatchIdle();
        Log::Warning(Str("closed link ", self->peer_, ": no frame for ", self->limits_.readTimeout.count(), " ms"));
        self->Close();
    });
}

void GameSession::ReadHead() {
    asio::async_read(socket_, asio::buffer(head_), [self = shared_from_this()](const asio::error_code& ec, size_t) {
        if (ec) return self->Close();
        uint32_t word = WireFrame::GetU32(self->head_);
        // The low 24 bits are the size, the high byte the flags. A size of 20 means 24 bytes on
        // the wire and an 8-byte body; the minimum of 12 keeps the body length from wrapping below
        // zero.
        uint32_t size = word & 0xFFFFFF;
        bool known = (word >> 24 & ~uint32_t{MessageSpecialFlag::Encrypted}) == 0;
        // size counts the check word, id and reserved word, and the frame must stay under the client's limit
        if (!known || size < 12 || size + 4 >= static_cast<uint32_t>(NetDefine::MAX_SEND_BUFFER_LENGTH)) {
            Log::Warning(Str("closed link ", self->peer_, ": a client frame head of ", size, " bytes"));
            return self->Close();
        }
        self->ReadBody(size);
    });
}

void GameSession::ReadBody(size_t size) {
    frame_.resize(size);
    asio::async_read(socket_, asio::buffer(frame_), [self = shared_from_this()](const asio::error_code& ec, size_t) {
        if (ec) return self->Close();
        self->lastFrame_ = std::chrono::steady_clock::now();
        if (!self->OnFrame()) return self->Close();
        // The handler may have closed the link. Reading resumes only now, so frame_ isn't
        // overwritten while its message is handled.
        if (self->open_) self->ReadHead();
    });
}

bool GameSession::OnFrame() {
    uint32_t word = WireFrame::GetU32(head_);
    auto size = static_cast<uint32_t>(frame_.size());
    if (WireFrame::GetU32(frame_.data()) != WireFrame::CheckWord(size, counter_, settings_.checkWord)) {
        Log::Warning(Str("closed link ", peer_, ": a client frame with a bad check word"));
        return false;
    }
    // Advances only for accepted frames, in step with the sender's count.
    ++counter_;
    if (word & WireFrame::kEncryptedBit) WireFrame::EncryptDecrypt(frame_.data(), frame_.size(), 12, key_);
    int id = static_cast<int>(WireFrame::GetU32(frame_.data() + 4));
    ByteStream body = ByteStream::View(frame_.data() + 12, frame_.size() - 12);
    server_.OnMessage(*this, id, body);
    return true;
}

// May close the session, and so run the server's OnClosed, before returning.
void GameSession::Send(const Message& message) {
    if (!open_ || closeWhenSent_) return;
    ByteStream body;
    message.Serialize(body);
    std::vector<uint8_t> bytes = body.ToVector();
    bool compress = settings_.serverCompressMinBytes > 0 &&
                    bytes.size() >= static_cast<size_t>(settings_.serverCompressMinBytes);
    auto frame = WireFrame::BuildServerFrame(message.GetId(), bytes, compress, settings_.serverEncrypt ? &key_ : nullptr);
    if (!frame) {
        Log::Warning(Str("server frame ", message.ClassName(), " too large; not sent"));
        return;
    }
    if (queuedBytes_ + frame->size() > limits_.maxQueuedOutput) {
        Log::Warning(Str("closed link ", peer_, ": it does not read (", queuedBytes_, " bytes queued)"));
        return Close();
    }
    queuedBytes_ += frame->size();
    out_.push_back(std::move(*frame));
    // A size of 1 means no write is running; otherwise WriteNext's handler picks this frame up.
    if (out_.size() == 1) WriteNext();
}

void GameSession::WriteNext() {
    asio::async_write(socket_, asio::buffer(out_.front()), [self = shared_from_this()](const asio::error_code& ec, size_t) {
        if (ec || !self->open_) return self->Close();
        self->lastFrame_ = std::chrono::steady_clock::now();
        self->queuedBytes_ -= self->out_.front().size();
        // The front frame stays queued until written, because async_write doesn't copy its buffer.
        self->out_.pop_front();
        if (!self->out_.empty()) return self->WriteNext();
        if (self->closeWhenSent_) self->Close();
    });
}

void GameSession::CloseAfterSending() {
    if (out_.empty()) return Close();
    closeWhenSent_ = true;
}

void GameSession::Close() {
    if (!open_) return;
    // Cleared first, so a nested Close returns at once and handlers already due see it.
    open_ = false;
    asio::error_code ignored;
    idle_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    server_.OnClosed(*this);
}
