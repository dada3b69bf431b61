/*
 * Turns each event into a JSON object and appends it as one line to the log's file under the
 * persistent data path. Both Write forms build the object and leave the file work to Append, which
 * opens and closes the file for every line.
 */
#include "engine/services/EventLog.h"

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

std::string EventLog::path() const {
    return (std::filesystem::path(Application::persistentDataPath()) / fileName_).string();
}

bool EventLog::Write(const std::string& event, const nlohmann::json& params) {
    return Append({{"event", event}, {"params", params}});
}

bool EventLog::Write(const std::string& event, double value, const nlohmann::json& params) {
    return Append({{"event", event}, {"value", value}, {"params", params}});
}

bool EventLog::Append(const nlohmann::json& line) {
    std::ofstream out(path(), std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a parameter is replaced rather than losing the whole line.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // A failed open skips the write above and is reported here too, as both leave the stream in a
    // failed state.
    if (!out) {
        Log::Error("cannot write " + path());
        return false;
    }
    return true;
}

EventLog& EventLog::Analytics() {
    static EventLog log("analytics.jsonl");
    return log;
}

EventLog& EventLog::Social() {
    static EventLog log("social.jsonl");
    return log;
}
