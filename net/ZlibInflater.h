#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ByteStream;

// zlib and gzip inflation, bounded: output past NetDefine::MAX_INFLATED_LENGTH is a failure.
class ZlibInflater {
public:
    // Copies bytes 0..3 (the message id) and inflates bytes 4..length-1 as one zlib stream into
    // `outStream`, positioned at 0 afterwards. Throws std::runtime_error on failure.
    static void UnCompress(const uint8_t* compressed, size_t length, ByteStream& outStream);
    // A gzip stream's content as UTF-8 text.
    static std::string UnCompressGZip(const std::vector<uint8_t>& bytes);
    static std::string UnCompress(ByteStream& gzipStream);
};
