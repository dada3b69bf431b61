/*
 * Turns a password into a text that carries all that is needed to check it later. Make draws a
 * fresh salt, derives a key and joins count, salt and key with '$'. Verify splits such a text and
 * derives again with the count and salt found in it, so texts made with another count still
 * verify.
 */
#include "server/PasswordHash.h"

#include <nettle/pbkdf2.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

std::string Hex(const uint8_t* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) out += {digits[bytes[i] >> 4], digits[bytes[i] & 15]};
    return out;
}

// The salt goes in as its hex characters, not as decoded bytes; Make and Verify must agree on
// that.
std::string Derive(const std::string& password, const std::string& salt, unsigned iterations) {
    uint8_t out[32];
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const uint8_t*>(password.data()), iterations, salt.size(),
                       reinterpret_cast<const uint8_t*>(salt.data()), sizeof out, out);
    return Hex(out, sizeof out);
}

}  // namespace

std::string PasswordHash::RandomText(size_t length, const char* alphabet) {
    static thread_local std::random_device device;
    size_t n = std::strlen(alphabet);
    // Both bounds are inclusive, hence n - 1; the alphabet must not be empty.
    std::uniform_int_distribution<size_t> pick(0, n - 1);
    std::string out;
    for (size_t i = 0; i < length; ++i) out += alphabet[pick(device)];
    return out;
}

std::string PasswordHash::Make(const std::string& password, unsigned iterations) {
    std::string salt = RandomText(32, "0123456789abcdef");
    return std::to_string(iterations) + "$" + salt + "$" + Derive(password, salt, iterations);
}

bool PasswordHash::Verify(const std::string& password, const std::string& stored) {
    size_t a = stored.find('$'), b = stored.rfind('$');
    // Equal positions mean a single '$', so a part is absent.
    if (a == std::string::npos || a == b) return false;
    unsigned iterations = static_cast<unsigned>(std::stoul(stored.substr(0, a)));
    std::string expected = stored.substr(b + 1);
    std::string actual = Derive(password, stored.substr(a + 1, b - a - 1), iterations);
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not tell how much matched.
    unsigned diff = actual.size() ^ expected.size();
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i) diff |= static_cast<unsigned>(actual[i] ^ expected[i]);
    return diff == 0;
}
