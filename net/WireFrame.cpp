/*
 * Builds complete client and server frames in memory from the big-endian, XOR and zlib steps also
 * defined here. Either builder sizes the frame, writes its head words, copies the body behind them
 * and runs the cipher last, from the body's first byte on, so the head stays readable without the
 * key. The functions keep no state between calls; the caller supplies the frame counter.
 */
#include "net/WireFrame.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "net/NetDefine.h"

void WireFrame::EncryptDecrypt(uint8_t* data, size_t dataLength, size_t startPos, const std::vector<uint8_t>& key) {
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) return;
    // The key starts over at startPos, not at data[0]: with startPos 8 and a 3-byte key, data[8]
    // and data[11] both use key[0].
    for (size_t i = 0; startPos + i < dataLength; ++i) data[startPos + i] ^= key[i % key.size()];
}

void WireFrame::PutU32(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

uint32_t WireFrame::GetU32(const uint8_t* at) {
    // Each byte is widened before its shift; a plain uint8_t would promote to signed int, and a
    // top byte of 0x80 or more would reach the sign bit.
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
           at[3];
}

std::vector<uint8_t> WireFrame::BuildClientFrame(int id, const std::vector<uint8_t>& body, uint32_t counter,
                                                 uint32_t constant, const std::vector<uint8_t>* key) {
    // The vector starts zeroed, so head bytes not written below go out as 0.
    std::vector<uint8_t> frame(NetDefine::CLIENT_HEAD_LENGTH + body.size());
    auto lengthMinus4 = static_cast<uint32_t>(frame.size() - 4);
    PutU32(frame.data(), lengthMinus4 | (key ? kEncryptedBit : 0));
    // The check word takes the length without the encrypted bit, so a reader must mask that bit
    // off before comparing.
    PutU32(frame.data() + 4, CheckWord(lengthMinus4, counter, constant));
    PutU32(frame.data() + 8, static_cast<uint32_t>(id));
    std::copy(body.begin(), body.end(), frame.begin() + NetDefine::CLIENT_HEAD_LENGTH);
    if (key) EncryptDecrypt(frame.data(), frame.size(), NetDefine::CLIENT_HEAD_LENGTH, *key);
    return frame;
}

std::optional<std::vector<uint8_t>> WireFrame::BuildServerFrame(int id, const std::vector<uint8_t>& body,
                                                                bool compress, const std::vector<uint8_t>* key) {
    std::vector<uint8_t> payload = compress ? Deflate(body) : body;
    // The size counts the id and the payload but not its own word: a 10-byte payload gives size 14
    // in an 18-byte frame.
    size_t size = 4 + payload.size();
    if (size >= static_cast<size_t>(NetDefine::MAX_REVEIVE_BUFFER_LENGTH)) return std::nullopt;
    uint32_t flags = (compress ? MessageSpecialFlag::Compressed : 0) | (key ? MessageSpecialFlag::Encrypted : 0);
    std::vector<uint8_t> frame(8 + payload.size());
    PutU32(frame.data(), static_cast<uint32_t>(size) | flags << 24);
    PutU32(frame.data() + 4, static_cast<uint32_t>(id));
    std::copy(payload.begin(), payload.end(), frame.begin() + 8);
    if (key) EncryptDecrypt(frame.data(), frame.size(), 8, *key);
    return frame;
}

std::vector<uint8_t> WireFrame::Deflate(const std::vector<uint8_t>& bytes) {
    // compressBound gives the worst case, so the output fits even when the data does not shrink;
    // compress2 then sets size to the bytes written, and the resize trims the rest.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    out.resize(size);
    return out;
}
