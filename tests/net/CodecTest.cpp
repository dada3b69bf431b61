/*
 * Pins down the byte-level layer beneath the messages: big-endian numbers and counted strings,
 * digests and ciphers, text conversions and inflation. Codec cases write through a callback into a
 * fresh stream and compare the bytes, or read from a stream built over a byte vector. How failure
 * shows differs by helper: codec reads and writes throw WireError, the inflater throws
 * runtime_error, bad hex throws invalid_argument, and the DES calls hand back their input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/ByteStream.h"
#include "net/Encoders.h"
#include "net/SerializeUtils.h"
#include "net/WireError.h"
#include "net/ZlibInflater.h"
#include "net/WireFrame.h"

namespace {

using Bytes = std::vector<uint8_t>;

template <typename Fn>
Bytes Written(Fn fn) {
    ByteStream s;
    fn(s);
    return s.ToVector();
}

// Built from a raw pointer and a length, so callers keep the vector in a named variable for as
// long as they read.
ByteStream Reader(const Bytes& bytes) { return ByteStream::View(bytes.data(), bytes.size()); }

TEST(Codec, WritesBigEndianNumbersAndStrings) {
    struct Case {
        const char* name;
        Bytes bytes;
        Bytes expected;
    };
    // WriteByte keeps the low eight bits: 0x1FF is 511, and 511 - 256 = 255 goes out as 0xFF. A
    // string's count is in UTF-8 bytes, so one accented letter counts as 2.
    const Case cases[] = {
        {"int 1", Written([](auto& s) { SerializeUtils::WriteInt(s, 1); }), {0, 0, 0, 1}},
        {"short 2", Written([](auto& s) { SerializeUtils::WriteShort(s, 2); }), {0, 2}},
        {"long -1", Written([](auto& s) { SerializeUtils::WriteLong(s, -1); }), Bytes(8, 0xFF)},
        {"byte from int", Written([](auto& s) { SerializeUtils::WriteByte(s, 0x1FF); }), {0xFF}},
        {"abc", Written([](auto& s) { SerializeUtils::WriteString(s, "abc"); }), {0, 0, 0, 3, 'a', 'b', 'c'}},
        {"empty string", Written([](auto& s) { SerializeUtils::WriteString(s, ""); }), {0, 0, 0, 0}},
        {"two-byte char", Written([](auto& s) { SerializeUtils::WriteString(s, "\xC3\xA9"); }),
         {0, 0, 0, 2, 0xC3, 0xA9}},
        {"bytes", Written([](auto& s) { SerializeUtils::WriteBytes(s, {9, 8}); }), {0, 0, 0, 2, 9, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.name;
}

TEST(Codec, ReadsBackWhatItWrote) {
    Bytes bytes = Written([](auto& s) {
        SerializeUtils::WriteInt(s, -123456);
        SerializeUtils::WriteLong(s, 0x0102030405060708LL);
        SerializeUtils::WriteShort(s, -2);
        SerializeUtils::WriteString(s, "h\xC3\xA9llo");
        SerializeUtils::WriteBytes(s, {1, 2, 3});
        SerializeUtils::WriteString(s, "");
    });
    // The stream carries no type tags, so reads must follow the order of the writes. The sizes are
    // 4 + 8 + 2 + (4 + 6) + (4 + 3) + 4 = 35 bytes, all consumed at the end.
    ByteStream r = Reader(bytes);
    EXPECT_EQ(SerializeUtils::ReadInt(r), -123456);
    EXPECT_EQ(SerializeUtils::ReadLong(r), 0x0102030405060708LL);
    EXPECT_EQ(SerializeUtils::ReadShort(r), -2);
    EXPECT_EQ(SerializeUtils::ReadString(r), "h\xC3\xA9llo");
    EXPECT_EQ(SerializeUtils::ReadBytes(r), (Bytes{1, 2, 3}));
    EXPECT_EQ(SerializeUtils::ReadString(r), "");
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(Codec, ReadsPastTheFrameOrWithBadCountsFail) {
    const Bytes cases[] = {
        {0, 0, 1},                   // an int cut in the middle
        {0xFF, 0xFF, 0xFF, 0xFF},    // negative string count
        {0, 0, 0, 5, 'a', 'b'},      // count past the end
        {0x7F, 0xFF, 0xFF, 0xFF},    // huge count: refused before anything is allocated
    };
    for (const auto& bytes : cases) {
        ByteStream r = Reader(bytes);
        EXPECT_THROW(SerializeUtils::ReadString(r), WireError);
    }
}

TEST(Codec, InvalidUtf8ReadsAsReplacementCharacters) {
    Bytes bytes = {0, 0, 0, 3, 'a', 0xFF, 'b'};
    ByteStream r = Reader(bytes);
    // The count of 3 covers the raw bytes; the bad one grows to three, giving a 5-byte result. The
    // literal is split because "b" is a hex digit and would otherwise join the \xBD escape.
    EXPECT_EQ(SerializeUtils::ReadString(r), "a\xEF\xBF\xBD" "b");
}

// A head can be read once per fill: afterwards it holds 20 00 00 01, and a second read would give
// another number.
TEST(Codec, HeadReadReversesTheBufferInPlace) {
    uint8_t head[4] = {0x01, 0x00, 0x00, 0x20};
    EXPECT_EQ(SerializeUtils::ReadInt(head), 0x01000020);
    EXPECT_EQ(head[0], 0x20);
    EXPECT_EQ(head[3], 0x01);
}

TEST(Codec, FixedStreamRefusesWritesPastItsCapacity) {
    uint8_t buffer[6];
    ByteStream s(buffer, sizeof buffer);
    SerializeUtils::WriteInt(s, 7);
    // The first int took 4 of the 6 bytes; the 2 left cannot hold another.
    EXPECT_THROW(SerializeUtils::WriteInt(s, 8), WireError);
}

TEST(Encoders, DigestsAndCiphers) {
    EXPECT_EQ(Encoders::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Encoders::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // DES works on 8-byte blocks, so the texts cover an empty one, a partial block, exactly one
    // block and multi-byte characters.
    for (std::string text : {"", "hello", "exactly8", "\xE4\xBD\xA0\xE5\xA5\xBD, a longer text"}) {
        std::string sealed = Encoders::EncryptDES(text, "secret-key-long");
        EXPECT_NE(sealed, text);
        EXPECT_EQ(sealed.size() % 4, 0u);
        // Only the first eight characters of the longer key count when encrypting, so "secret-k"
        // opens what "secret-key-long" sealed.
        EXPECT_EQ(Encoders::DecryptDES(sealed, "secret-k"), text);
    }
}

// Nothing throws here, so a caller can notice a failure only by comparing the result with what it
// passed in.
TEST(Encoders, FailuresReturnTheInputUnchanged) {
    EXPECT_EQ(Encoders::EncryptDES("plain", "short"), "plain");
    std::string sealed = Encoders::EncryptDES("plain", "12345678");
    EXPECT_EQ(Encoders::DecryptDES(sealed, "1234567"), sealed);   // key not 8 bytes
    EXPECT_EQ(Encoders::DecryptDES("not base64!", "12345678"), "not base64!");
}

TEST(Encoders, HexAndUrlConversions) {
    // An odd number of bytes is filled up with a space (0x20), so "A" comes back as "A " and the
    // round trip is not exact.
    EXPECT_EQ(Encoders::GetHexFromChs("A"), "4120");
    EXPECT_EQ(Encoders::GetChsFromHex("4120"), "A ");
    EXPECT_EQ(Encoders::GetChsFromHex(Encoders::GetHexFromChs("\xE4\xB8\xAD\xE6\x96\x87")), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_THROW(Encoders::GetChsFromHex("413"), std::invalid_argument);  // "41320": a lone last digit
    // The length is even here, so it is the digit G that is refused.
    EXPECT_THROW(Encoders::GetChsFromHex("4G"), std::invalid_argument);
    EXPECT_EQ(Encoders::IsTurn("a/b/c"), "a-b-c");
    EXPECT_EQ(Encoders::TheTurn("a-b-c"), "a/b/c");
}

TEST(ZlibInflater, InflatesFramesAndGzipAndBoundsTheOutput) {
    Bytes body(5000, 'x');
    // These four bytes stay outside the compressed part and are copied through: 0x000186A1 =
    // 100001, read back below ahead of the 5000 body bytes.
    Bytes frame = {0, 1, 0x86, 0xA1};
    Bytes packed = WireFrame::Deflate(body);
    frame.insert(frame.end(), packed.begin(), packed.end());
    ByteStream out;
    ZlibInflater::UnCompress(frame.data(), frame.size(), out);
    // The output is left at its start, so the caller reads without rewinding.
    EXPECT_EQ(out.Position(), 0u);
    EXPECT_EQ(SerializeUtils::ReadInt(out), 100001);
    EXPECT_EQ(out.Remaining(), body.size());

    Bytes bomb = {0, 0, 0, 1};
    // 3 << 20 is 3145728 zero bytes, which pack into very little input; the limit has to act on
    // the inflated size.
    Bytes huge = WireFrame::Deflate(Bytes(3 << 20, 0));
    bomb.insert(bomb.end(), huge.begin(), huge.end());
    EXPECT_THROW(ZlibInflater::UnCompress(bomb.data(), bomb.size(), out), std::runtime_error);
    // Without its last three bytes the stream never reaches its end, which must throw rather than
    // pass for a shorter body.
    Bytes cut(frame.begin(), frame.end() - 3);
    EXPECT_THROW(ZlibInflater::UnCompress(cut.data(), cut.size(), out), std::runtime_error);

    // "hi" as gzip (RFC 1952)
    Bytes gz = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3, 0xcb, 0xc8, 4, 0, 0xac, 0x2a, 0x93, 0xd8, 2, 0, 0, 0};
    EXPECT_EQ(ZlibInflater::UnCompressGZip(gz), "hi");
}

}  // namespace
