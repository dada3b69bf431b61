/*
 * Loads the shared network settings from a JSON file and keeps one copy for the whole process. A
 * key absent from the file keeps the default declared in the struct, while a file that cannot be
 * opened, parsed or read with the expected types makes Load throw. Get turns that throw into a
 * logged error and plain defaults, so its callers have no failure to handle.
 */
#include "net/NetSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/Log.h"

#ifndef HEROLINK_RESOURCE_DIR
#define HEROLINK_RESOURCE_DIR "resources"
#endif

NetSettings NetSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open network settings " + path);
    NetSettings s;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        s.checkWord = j.value("checkWord", s.checkWord);
        s.encryptionKey = j.value("encryptionKey", s.encryptionKey);
        s.fileServer = j.value("fileServer", s.fileServer);
        s.gameHttpServer = j.value("gameHttpServer", s.gameHttpServer);
        s.serverCompressMinBytes = j.value("serverCompressMinBytes", s.serverCompressMinBytes);
        s.serverEncrypt = j.value("serverEncrypt", s.serverEncrypt);
        s.testServer = j.value("testServer", s.testServer);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("bad network settings " + path + ": " + e.what());
    }
    // value() covers only an absent key; one that is present but empty gets this far and is
    // refused.
    if (s.encryptionKey.empty()) throw std::runtime_error("bad network settings " + path + ": empty encryptionKey");
    return s;
}

std::string NetSettings::DefaultPath() {
    const char* dir = std::getenv("HEROLINK_RESOURCES");
    return std::string(dir && *dir ? dir : HEROLINK_RESOURCE_DIR) + "/net.json";
}

const NetSettings& NetSettings::Get() {
    static const NetSettings settings = [] {
        try {
            return Load(DefaultPath());
        } catch (const std::exception& e) {
            Log::Error(e.what());
            return NetSettings{};
        }
    }();
    return settings;
}
