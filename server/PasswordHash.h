#pragma once
#include <string>

// Salted PBKDF2-HMAC-SHA256 password hashes, stored as "iterations$salt-hex$hash-hex".
class PasswordHash {
public:
    static constexpr unsigned kIterations = 20000;
    static std::string Make(const std::string& password, unsigned iterations = kIterations);
    static bool Verify(const std::string& password, const std::string& stored);
    // Random printable text of `length` characters, from the system's random source.
    static std::string RandomText(size_t length, const char* alphabet);
};
