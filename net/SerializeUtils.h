#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteStream.h"
#include "net/IMessageSerialize.h"

// The big-endian wire codec. Writes append at the stream's position; reads consume from it and
// throw WireError when the frame ends early or a count is negative or reaches past the end.
class SerializeUtils {
public:
    static void WriteInt(ByteStream& stream, int32_t value);
    static void WriteLong(ByteStream& stream, int64_t value);
    static void WriteShort(ByteStream& stream, int16_t value);
    static void WriteByte(ByteStream& stream, uint8_t value);
    static void WriteByte(ByteStream& stream, int value) { WriteByte(stream, static_cast<uint8_t>(value)); }
    static void WriteBytes(ByteStream& stream, const std::vector<uint8_t>& value);
    static void WriteString(ByteStream& stream, const std::string& value);
    static void WriteBean(ByteStream& stream, const IMessageSerialize& value) { value.Serialize(stream); }

    static int32_t ReadInt(ByteStream& stream);
    // The big-endian int of the first 4 bytes; reverses those bytes in place, as frame heads expect.
    static int32_t ReadInt(uint8_t* buffer);
    static int64_t ReadLong(ByteStream& stream);
    static int16_t ReadShort(ByteStream& stream);
    static uint8_t ReadByte(ByteStream& stream);
    static std::vector<uint8_t> ReadBytes(ByteStream& stream);
    // Invalid UTF-8 reads as replacement characters.
    static std::string ReadString(ByteStream& stream);
    template <typename T>
    static T ReadBean(ByteStream& stream) {
        T value;
        value.Deserialize(stream);
        return value;
    }

    // A list count: at most 32767 items.
    static int16_t ListCount(size_t size);
    // Replaces every invalid UTF-8 sequence by U+FFFD.
    static std::string SanitizeUtf8(const std::string& bytes);
};
