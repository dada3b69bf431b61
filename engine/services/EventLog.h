#pragma once
#include <nlohmann/json.hpp>
#include <string>

// Analytics and social-network app events, appended as one JSON object per line to a file in the
// data folder: {"event": name, "params": {...}} (and "value" when given). Nothing leaves the
// device; the files are for reviewers and tests.
class EventLog {
public:
    explicit EventLog(std::string fileName) : fileName_(std::move(fileName)) {}

    // False (error logged) when the file cannot be written.
    bool Write(const std::string& event, const nlohmann::json& params = nlohmann::json::object());
    bool Write(const std::string& event, double value, const nlohmann::json& params);
    std::string path() const;

    static EventLog& Analytics();  // "analytics.jsonl"
    static EventLog& Social();     // "social.jsonl"

private:
    bool Append(const nlohmann::json& line);
    std::string fileName_;
};
