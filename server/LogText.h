#pragma once
#include <string>
#include <string_view>

// Text a client sent, as the server's log may show it: one line of at most kMaxLength bytes, with
// every control byte (line breaks among them) shown as '?' and a longer text cut with "...".
namespace LogText {

constexpr size_t kMaxLength = 64;

inline std::string Of(std::string_view text) {
    std::string shown;
    for (char c : text.substr(0, kMaxLength)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (text.size() > kMaxLength) shown += "...";
    return shown;
}

}  // namespace LogText
