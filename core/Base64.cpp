/*
 * Converts between raw bytes and Base64 text by packing each group into a 24-bit number, three
 * bytes on one side and four 6-bit characters on the other. Encode works through the alphabet
 * string, Decode through a reverse table built from it once on first use. Decode is strict: a
 * wrong length or a foreign character rejects the whole text, while empty text gives empty bytes.
 */
#include "core/Base64.h"

#include <array>
#include <cstdint>

namespace {
const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries outside the alphabet stay -1, and that includes "=", which lets Decode reject padding in
// the wrong place.
std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}

// The cast to uint8_t keeps bytes above 127 from being sign-extended into the upper bits.
uint32_t Byte(const std::string& s, size_t i) { return static_cast<uint8_t>(s[i]); }
}  // namespace

std::string Base64::Encode(const std::string& bytes) {
    std::string out;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (Byte(bytes, i) << 16) | (Byte(bytes, i + 1) << 8) | Byte(bytes, i + 2);
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    // One left-over byte gives two characters and "==", two give three and "=". "M" (77) gives the
    // indices 19 and 16, so "TQ==".
    if (size_t rest = bytes.size() - i) {
        uint32_t v = Byte(bytes, i) << 16;
        if (rest == 2) v |= Byte(bytes, i + 1) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(const std::string& text) {
    static const std::array<int8_t, 256> table = DecodeTable();
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group; any other "=" fails the table lookup
        // below.
        int pad = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            if (k >= 4 - static_cast<size_t>(pad)) {
                // Padded places shift in zeros to keep the real bits in position: "TQ==" has pad
                // 2, and only the top byte, 77, is written.
                v <<= 6;
                continue;
            }
            int8_t d = table[static_cast<unsigned char>(text[i + k])];
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}
