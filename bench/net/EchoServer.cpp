/*
 * Accepts links and returns their bytes as they come, without looking for frames. Accepting,
 * reading and writing are handlers on one io_context run by one thread, so they need no locks.
 */
#include "bench/net/EchoServer.h"

#include <array>
#include <memory>

namespace {

// Owned by its pending handler: after a failed read or write none is left, and the link is freed
// and its socket closed.
struct EchoLink : std::enable_shared_from_this<EchoLink> {
    explicit EchoLink(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    void Read() {
        socket.async_read_some(asio::buffer(data), [self = shared_from_this()](const asio::error_code& ec, size_t n) {
            if (ec) return;
            asio::async_write(self->socket, asio::buffer(self->data, n),
                              [self](const asio::error_code& e, size_t) {
                                  // Reading resumes only after the write ends, since both use the
                                  // one buffer.
                                  if (!e) self->Read();
                              });
        });
    }
    asio::ip::tcp::socket socket;
    std::array<uint8_t, 4096> data{};
};

}  // namespace

// Port 0 lets the system choose a free port, which is read back below.
EchoServer::EchoServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    port_ = acceptor_.local_endpoint().port();
    // Queued before the thread starts, or run() would find no work and return.
    Accept();
    thread_ = std::thread([this] { io_.run(); });
}

EchoServer::~EchoServer() {
    io_.stop();
    thread_.join();
}

void EchoServer::Accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) return;
        socket.set_option(asio::ip::tcp::no_delay(true));
        std::make_shared<EchoLink>(std::move(socket))->Read();
        Accept();
    });
}
