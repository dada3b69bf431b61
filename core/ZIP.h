#pragma once
#include <optional>
#include <stdexcept>
#include <string>

// The codec of the save text: UTF-8 text, BZip2 with 900k blocks, Base64.
class ZIP {
public:
    // Decoding past this many bytes is refused: no save comes near it.
    static constexpr size_t kMaxDecompressedBytes = 16u << 20;

    static ZIP& Instance();

    static std::string CompressStringToString(const std::string& text);
    static std::string CompressByteToString(const std::string& bytes);
    // Empty (and the error logged) when the compressor fails.
    static std::string CompressByteToByte(const std::string& bytes);

    // The text, or "-1" when the data has no BZip2 stream header. Throws ZipError for text that is
    // not Base64 and for a damaged or oversized stream.
    static std::string DecompressStringToString(const std::string& text);
    static std::string DecompressByteToString(const std::string& bytes);
    static std::string DecompressByteToByte(const std::string& bytes);
    static std::string DecompressStringToByte(const std::string& text);

    // The text before the last "/", or nullopt when there is none.
    static std::optional<std::string> GetDirectory(const std::string& path);
    static bool IsDirectory(const std::string& path);
};

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
