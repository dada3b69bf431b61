#pragma once
#include <cstdint>
#include <string>

// One game server of the server list.
struct ServerInfo {
    int id = 0;
    std::string name;
    int no = 0;
    std::string ip;
    int port = 0;
    uint8_t state = 0;
};
