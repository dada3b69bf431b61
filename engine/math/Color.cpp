/*
 * Converts colours to and from hex text, two digits per channel.
 */
#include "engine/math/Color.h"

#include <cstdio>

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Writes `out` only on success. Six digits keep the preset alpha of 255, so "#FF8000" gives bytes
// 255, 128, 0, 255.
bool Color::TryParseHtml(const std::string& text, Color& out) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return false;
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        int hi = HexDigit(s[i * 2]), lo = HexDigit(s[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        v[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

std::string Color::ToHtml(bool withAlpha) const {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, printed as 80. The clamp
    // keeps a channel within two digits.
    auto byte = [](float c) { return static_cast<int>(Mathf::Clamp01(c) * 255.0f + 0.5f); };
    char buf[16];
    if (withAlpha)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    return buf;
}
