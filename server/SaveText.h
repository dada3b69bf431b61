#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The account save text as the game writes it: the JSON of the save, BZip2-compressed, as Base64.
// The server reads it for its rank columns and writes the account's player id into it.
class SaveText {
public:
    // nullopt when the text is not Base64, not BZip2 or not a JSON object.
    static std::optional<nlohmann::json> Decode(const std::string& text);
    static std::string Encode(const nlohmann::json& save);
    // The text with "playerId" set; nullopt when it does not decode.
    static std::optional<std::string> WithPlayerId(const std::string& text, int64_t playerId);
    // The largest text the server accepts and the most it inflates one to.
    static constexpr size_t kMaxTextLength = 64 * 1024;
    static constexpr size_t kMaxJsonLength = 1024 * 1024;
};
