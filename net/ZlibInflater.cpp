/*
 * Inflates zlib frame bodies and gzip data in 16 KB chunks through one bounded loop, and turns
 * gzip results into text. The frame variant keeps the 4-byte id in front of the inflated body, so
 * a reader sees the same layout as in an uncompressed frame.
 */
#include "net/ZlibInflater.h"

#include <zlib.h>

#include <stdexcept>

#include "net/ByteStream.h"
#include "net/NetDefine.h"
#include "net/SerializeUtils.h"

namespace {

// Inflates with the given window bits (15 zlib, 31 gzip), appending to `out`.
void Inflate(const uint8_t* in, size_t length, int windowBits, ByteStream& out) {
    // Zeroed allocator fields make zlib use its default allocation.
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) throw std::runtime_error("inflate init failed");
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(length);
    uint8_t chunk[16384];
    size_t produced = 0;
    int rc = Z_OK;
    // Input that stops early cannot loop forever: once inflate makes no progress it returns an
    // error code, and without a message of its own the fallback text is used.
    while (rc != Z_STREAM_END) {
        z.next_out = chunk;
        z.avail_out = sizeof(chunk);
        rc = inflate(&z, Z_NO_FLUSH);
        size_t n = sizeof(chunk) - z.avail_out;
        produced += n;
        const char* fault = rc != Z_OK && rc != Z_STREAM_END ? (z.msg ? z.msg : "truncated or damaged stream")
                            : produced > static_cast<size_t>(NetDefine::MAX_INFLATED_LENGTH)
                                ? "inflated body exceeds the limit"
                                : nullptr;
        if (fault) {
            // The text is copied before inflateEnd releases the stream it came from.
            std::string reason = fault;
            inflateEnd(&z);
            throw std::runtime_error(reason);
        }
        // Written after the limit check, so a chunk that crosses the limit is not appended.
        out.Write(chunk, n);
    }
    inflateEnd(&z);
}

std::string ToText(const ByteStream& s) {
    return SerializeUtils::SanitizeUtf8(std::string(reinterpret_cast<const char*>(s.Data()), s.Length()));
}

}  // namespace

void ZlibInflater::UnCompress(const uint8_t* compressed, size_t length, ByteStream& outStream) {
    outStream.Clear();
    // Besides rejecting a frame without an id, this keeps length - 4 from wrapping to a huge
    // unsigned value.
    if (length < 4) throw std::runtime_error("frame shorter than its id");
    outStream.Write(compressed, 4);
    Inflate(compressed + 4, length - 4, 15, outStream);
    outStream.SetPosition(0);
}

std::string ZlibInflater::UnCompressGZip(const std::vector<uint8_t>& bytes) {
    ByteStream out;
    Inflate(bytes.data(), bytes.size(), 31, out);
    return ToText(out);
}

std::string ZlibInflater::UnCompress(ByteStream& gzipStream) {
    ByteStream out;
    // Starts at the stream's read position, so bytes before it are not taken as gzip data.
    Inflate(gzipStream.Data() + gzipStream.Position(), gzipStream.Remaining(), 31, out);
    return ToText(out);
}
