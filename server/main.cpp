// herolink-server: the stand-in game server and file server.
//   herolink-server [--data DIR] [--host 127.0.0.1] [--port N] [--http-port M] [--settings FILE]
#include <asio.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/log/Log.h"
#include "net/NetSettings.h"
#include "server/AccountStore.h"
#include "server/FileServer.h"
#include "server/GameServer.h"

namespace {

struct Options {
    std::string data = "server-data";
    std::string host = "127.0.0.1";
    int port = 8700;
    int httpPort = 8780;
    std::string settings = NetSettings::DefaultPath();
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        try {
            if (arg == "--data") o.data = value;
            else if (arg == "--host") o.host = value;
            else if (arg == "--port") o.port = std::stoi(value);
            else if (arg == "--http-port") o.httpPort = std::stoi(value);
            else if (arg == "--settings") o.settings = value;
            else return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return o.port >= 0 && o.port < 65536 && o.httpPort >= 0 && o.httpPort < 65536;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: herolink-server [--data DIR] [--host 127.0.0.1] [--port N] [--http-port M]"
                     " [--settings FILE]\n";
        return 2;
    }
    try {
        NetSettings settings = NetSettings::Load(options.settings);
        std::filesystem::create_directories(options.data);
        AccountStore store(options.data + "/accounts.db");
        asio::io_context io;
        GameServer game(io, settings, store, options.host, static_cast<uint16_t>(options.port));
        FileServer files(options.host, options.httpPort, options.host, game.Port(), options.data);
        asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&](const asio::error_code&, int) {
            game.Stop();
            io.stop();
        });
        std::cout << "herolink-server listening on " << options.host << ":" << game.Port() << " http " << options.host
                  << ":" << files.Port() << std::endl;
        io.run();
        files.Stop();
        std::cout << "herolink-server stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "herolink-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
