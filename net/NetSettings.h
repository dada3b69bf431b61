#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Settings that the client and the server share, read from resources/net.json.
struct NetSettings {
    uint32_t checkWord = 0x5A17C0DE;       // the constant of every client frame's check word
    std::string encryptionKey = "qvkmzt";  // the XOR key of enciphered bodies
    std::string fileServer = "http://127.0.0.1:8780";  // base address of "Android/ServerList.txt"
    std::string gameHttpServer = "http://127.0.0.1:7002/VornServer/";
    int serverCompressMinBytes = 0;  // the server compresses bodies of at least this size; 0 never
    bool serverEncrypt = false;      // the server enciphers every body
    // The game talks to a test server: logging stays on, the version says so, the debug panel shows.
    bool testServer = false;

    std::vector<uint8_t> KeyBytes() const { return {encryptionKey.begin(), encryptionKey.end()}; }

    // Reads a settings file; throws std::runtime_error naming the file and the fault.
    static NetSettings Load(const std::string& path);
    // resources/net.json (the folder in $HEROLINK_RESOURCES, else the build's resource folder).
    static std::string DefaultPath();
    // The game's settings, read once; a missing or broken file logs an error and keeps the defaults.
    static const NetSettings& Get();
};
