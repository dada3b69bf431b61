#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The account save text as the game writes it: the JSON of the save, BZip2-compressed, as Base64.
// The server reads it for its rank columns and writes the account's player id into it. Every
// bound is checked before anything recursive (writing the JSON back) touches the value.
class SaveText {
public:
    // nullopt when the text is too long, not Base64, not BZip2, inflates too far, nests too deep
    // or is not a JSON object.
    static std::optional<nlohmann::json> Decode(const std::string& text);
    static std::string Encode(const nlohmann::json& save);
    // Packs any text as a save text (Encode packs the JSON of its value).
    static std::string Pack(const std::string& json);
    // The largest text the server accepts, the most it inflates one to, and the deepest nesting
    // of arrays and objects it reads (a save nests four deep).
    static constexpr size_t kMaxTextLength = 64 * 1024;
    static constexpr size_t kMaxJsonLength = 1024 * 1024;
    static constexpr int kMaxJsonDepth = 32;
};
