#pragma once
#include <asio.hpp>
#include <thread>

// The reference for the server benchmarks: the least a TCP server on Asio can do on loopback,
// one thread writing back whatever each link sends.
class EchoServer {
public:
    EchoServer();
    ~EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;
    int Port() const { return port_; }

private:
    void Accept();

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    int port_ = 0;
    std::thread thread_;
};
