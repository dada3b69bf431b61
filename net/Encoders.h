#pragma once
#include <cstdint>
#include <string>

// Text conversions beside the codec.
class Encoders {
public:
    // The fixed initialisation vector of the DES conversions.
    static const uint8_t Keys[8];

    static std::string GetUTF8(const std::string& unicodeString);
    // MD5 of the UTF-8 bytes, 32 lowercase hex digits.
    static std::string Md5Sum(const std::string& strToEncrypt);
    // DES-CBC with PKCS #7 over the UTF-8 bytes, as Base64; the key is the first 8 characters of
    // `encryptKey`. Any failure (a shorter key included) returns the input unchanged.
    static std::string EncryptDES(const std::string& encryptString, const std::string& encryptKey);
    // The reverse; the key text must be exactly 8 bytes. Any failure returns the input unchanged.
    static std::string DecryptDES(const std::string& decryptString, const std::string& decryptKey);
    // GB2312 bytes as upper-case hex; an odd-length text first gets a space appended.
    static std::string GetHexFromChs(const std::string& s);
    // The reverse; throws std::invalid_argument for a bad or incomplete hex pair.
    static std::string GetChsFromHex(const std::string& hex);
    static std::string IsTurn(std::string url);
    static std::string TheTurn(std::string url);
};
