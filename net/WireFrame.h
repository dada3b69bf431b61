#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Frame helpers shared by the client and the server.
//
// Client frame: size word (length - 4, bit 25 when the body is enciphered), check word
// ((length - 4) ^ frame counter ^ shared constant), message id, reserved 0, body.
// Server frame: head (24-bit size of what follows, flag byte on top), message id, body (XOR-ed
// and/or zlib-compressed when the flags say so: compressed first, then enciphered).
class WireFrame {
public:
    static constexpr uint32_t kEncryptedBit = 0x02000000;

    // data[startPos + i] ^= key[i % key.size()] for startPos + i < dataLength; the same call
    // enciphers and deciphers. An empty key leaves the data as it is.
    static void EncryptDecrypt(uint8_t* data, size_t dataLength, size_t startPos, const std::vector<uint8_t>& key);

    static uint32_t CheckWord(uint32_t lengthMinus4, uint32_t counter, uint32_t constant) {
        return lengthMinus4 ^ counter ^ constant;
    }

    static void PutU32(uint8_t* at, uint32_t value);
    static uint32_t GetU32(const uint8_t* at);

    // A whole client frame (the server's tests and benchmarks use it; the client builds its own
    // in its fixed send buffer). Enciphers the body when `key` is given.
    static std::vector<uint8_t> BuildClientFrame(int id, const std::vector<uint8_t>& body, uint32_t counter,
                                                 uint32_t constant, const std::vector<uint8_t>* key = nullptr);

    // A whole server frame; nullopt when it would not fit the size field (65535 at most).
    static std::optional<std::vector<uint8_t>> BuildServerFrame(int id, const std::vector<uint8_t>& body, bool compress,
                                                                const std::vector<uint8_t>* key);

    // zlib (RFC 1950) compression of `bytes`.
    static std::vector<uint8_t> Deflate(const std::vector<uint8_t>& bytes);
};
