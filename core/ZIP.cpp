/*
 * Packs text as BZip2 and then Base64, and unpacks it in reverse. The variants chain down to
 * CompressByteToByte and DecompressByteToByte, which do the BZip2 work. Failed compression logs
 * and returns an empty string, while failed decompression throws ZipError, except that the
 * text-returning path answers "-1" for a missing header.
 */
#include "core/ZIP.h"

#include <bzlib.h>

#include "core/Base64.h"
#include "engine/log/Log.h"

namespace {
bool HasBZip2Header(const std::string& bytes) {
    return bytes.size() >= 4 && bytes[0] == 'B' && bytes[1] == 'Z' && bytes[2] == 'h' && bytes[3] >= '1' &&
           bytes[3] <= '9';
}

std::string StripBom(std::string text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::string Base64OrThrow(const std::string& text) {
    auto bytes = Base64::Decode(text);
    if (!bytes) throw ZipError("the save text is not Base64");
    return *bytes;
}
}  // namespace

ZIP& ZIP::Instance() {
    static ZIP instance;
    return instance;
}

std::string ZIP::CompressStringToString(const std::string& text) { return CompressByteToString(text); }

std::string ZIP::CompressByteToString(const std::string& bytes) { return Base64::Encode(CompressByteToByte(bytes)); }

std::string ZIP::CompressByteToByte(const std::string& bytes) {
    // BZip2's bound: the input plus 1% plus 600 bytes.
    unsigned int size = static_cast<unsigned int>(bytes.size() + bytes.size() / 100 + 601);
    // For 1000 input bytes the capacity is 1000 + 10 + 601 = 1611; the extra byte covers the
    // division's rounding down.
    std::string out(size, '\0');
    // The size goes in as capacity and comes back as the bytes written, which the resize below
    // relies on.
    int rc = BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(bytes.data()),
                                      static_cast<unsigned int>(bytes.size()), 9, 0, 0);
    if (rc != BZ_OK) {
        Log::Error(Str("BZip2 compression failed with code ", rc));
        return {};
    }
    out.resize(size);
    return out;
}

std::string ZIP::DecompressStringToString(const std::string& text) {
    return DecompressByteToString(Base64OrThrow(text));
}

std::string ZIP::DecompressByteToString(const std::string& bytes) {
    if (!HasBZip2Header(bytes)) {
        Log::Error("解压失败 the data does not begin with a BZip2 stream header");
        return "-1";
    }
    return StripBom(DecompressByteToByte(bytes));
}

// Skips the header test and BOM removal, so a bad header throws here instead of giving "-1".
std::string ZIP::DecompressStringToByte(const std::string& text) { return DecompressByteToByte(Base64OrThrow(text)); }

std::string ZIP::DecompressByteToByte(const std::string& bytes) {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) throw ZipError("BZip2 cannot start");
    stream.next_in = const_cast<char*>(bytes.data());
    stream.avail_in = static_cast<unsigned int>(bytes.size());
    std::string out;
    char buffer[64 * 1024];
    int rc = BZ_OK;
    while (rc == BZ_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        rc = BZ2_bzDecompress(&stream);
        // Output is kept before the code is checked, because the call that ends the stream can
        // also deliver bytes.
        out.append(buffer, sizeof buffer - stream.avail_out);
        // The limit overrides even a finished stream. Input used up with buffer space left means a
        // truncated stream, which would otherwise loop forever.
        if (out.size() > kMaxDecompressedBytes) rc = BZ_MEM_ERROR;
        else if (rc == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) rc = BZ_UNEXPECTED_EOF;
    }
    // Released before the throw, so a damaged stream does not leak the decoder.
    BZ2_bzDecompressEnd(&stream);
    if (rc != BZ_STREAM_END) throw ZipError(Str("the BZip2 stream is damaged (code ", rc, ")"));
    return out;
}

std::optional<std::string> ZIP::GetDirectory(const std::string& path) {
    // "a/b/c" gives "a/b", while "/c" gives an empty string rather than nullopt.
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    return path.substr(0, slash);
}

bool ZIP::IsDirectory(const std::string& path) { return !path.empty() && path.back() == '/'; }
