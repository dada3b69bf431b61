#pragma once
#include <optional>
#include <string>

// Standard Base64 (A-Z, a-z, 0-9, "+", "/") with "=" padding and no line breaks.
class Base64 {
public:
    static std::string Encode(const std::string& bytes);
    // The bytes, or nullopt when the text is not Base64 of that form.
    static std::optional<std::string> Decode(const std::string& text);
};
