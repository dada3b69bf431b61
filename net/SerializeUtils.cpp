/*
 * Converts integers, byte blocks and strings to and from the stream's big-endian form. The integer
 * calls share two templates, while blocks and strings put a 32-bit byte count before their data.
 * Reading goes through ReadCount first, so a bad count throws before memory is reserved, and
 * strings are then cleaned so that callers receive valid UTF-8.
 */
#include "net/SerializeUtils.h"

#include "net/WireError.h"

namespace {

template <typename T>
void WriteBigEndian(ByteStream& stream, T value) {
    uint8_t bytes[sizeof(T)];
    // Shifting the unsigned form keeps negative values well defined; the bit pattern is unchanged.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    // Fills from the last byte back, lowest bits first: 0x01020304 is sent as 01 02 03 04.
    for (size_t i = 0; i < sizeof(T); ++i) bytes[sizeof(T) - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    stream.Write(bytes, sizeof(T));
}

template <typename T>
T ReadBigEndian(ByteStream& stream) {
    uint8_t bytes[sizeof(T)];
    stream.Read(bytes, sizeof(T));
    std::make_unsigned_t<T> bits = 0;
    // Each byte pushes the earlier ones up by eight bits. The cast narrows the result again, since
    // short types are widened to int for the shift.
    for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<decltype(bits)>((bits << 8) | bytes[i]);
    return static_cast<T>(bits);
}

// Reads a byte count and checks it against what the frame still holds, before anything is allocated.
size_t ReadCount(ByteStream& stream) {
    int32_t count = SerializeUtils::ReadInt(stream);
    if (count < 0) throw WireError("negative count");
    // A count of 10 with 6 bytes left throws; a count equal to what is left passes, and zero gives
    // an empty result.
    if (static_cast<size_t>(count) > stream.Remaining()) throw WireError("count reaches past the end of the frame");
    return static_cast<size_t>(count);
}

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    // Lead bytes 0x80 to 0xC1 and those above 0xF4 get length 0, as none can start a valid
    // sequence.
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // Must come before the continuation bytes are read, because a sequence cut off by the end of
    // the text would be indexed past it.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    unsigned char c1 = at(i + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // above U+10FFFF
    return n;
}

}  // namespace

void SerializeUtils::WriteInt(ByteStream& stream, int32_t value) { WriteBigEndian(stream, value); }
void SerializeUtils::WriteLong(ByteStream& stream, int64_t value) { WriteBigEndian(stream, value); }
void SerializeUtils::WriteShort(ByteStream& stream, int16_t value) { WriteBigEndian(stream, value); }
void SerializeUtils::WriteByte(ByteStream& stream, uint8_t value) { stream.Write(&value, 1); }

void SerializeUtils::WriteBytes(ByteStream& stream, const std::vector<uint8_t>& value) {
    WriteInt(stream, static_cast<int32_t>(value.size()));
    stream.Write(value.data(), value.size());
}

void SerializeUtils::WriteString(ByteStream& stream, const std::string& value) {
    WriteInt(stream, static_cast<int32_t>(value.size()));
    stream.Write(reinterpret_cast<const uint8_t*>(value.data()), value.size());
}

int32_t SerializeUtils::ReadInt(ByteStream& stream) { return ReadBigEndian<int32_t>(stream); }
int64_t SerializeUtils::ReadLong(ByteStream& stream) { return ReadBigEndian<int64_t>(stream); }
int16_t SerializeUtils::ReadShort(ByteStream& stream) { return ReadBigEndian<int16_t>(stream); }
uint8_t SerializeUtils::ReadByte(ByteStream& stream) { return ReadBigEndian<uint8_t>(stream); }

// After the swaps the bytes are in little-endian order: 00 00 01 02 becomes 02 01 00 00 and gives
// 258. The buffer stays reversed, so a second call on it gives a different number.
int32_t SerializeUtils::ReadInt(uint8_t* buffer) {
    std::swap(buffer[0], buffer[3]);
    std::swap(buffer[1], buffer[2]);
    return static_cast<int32_t>(static_cast<uint32_t>(buffer[3]) << 24 | static_cast<uint32_t>(buffer[2]) << 16 |
                                static_cast<uint32_t>(buffer[1]) << 8 | buffer[0]);
}

std::vector<uint8_t> SerializeUtils::ReadBytes(ByteStream& stream) {
    std::vector<uint8_t> bytes(ReadCount(stream));
    stream.Read(bytes.data(), bytes.size());
    return bytes;
}

std::string SerializeUtils::ReadString(ByteStream& stream) {
    std::string text(ReadCount(stream), '\0');
    stream.Read(reinterpret_cast<uint8_t*>(text.data()), text.size());
    return SanitizeUtf8(text);
}

int16_t SerializeUtils::ListCount(size_t size) {
    // 32767 is the largest int16_t, so the cast below can't wrap to a negative count.
    if (size > 32767) throw WireError("list holds more than 32767 items");
    return static_cast<int16_t>(size);
}

std::string SerializeUtils::SanitizeUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = Utf8SequenceLength(bytes, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skips one byte only, so a valid character right after a broken sequence survives: E2
            // 82 41 gives two replacement characters and then "A". Each replacement takes three
            // bytes, so the result can be longer than the input.
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}
