/*
 * Converts between a save's JSON value and its compact text. Decode undoes the layers in turn,
 * Base64, then BZip2, then JSON, and gives up at the first that fails. Encode dumps the value and
 * leaves compression and Base64 to Pack. Size limits apply before decoding and during inflation,
 * so a small text cannot grow without bound in memory.
 */
#include "server/SaveText.h"

#include <bzlib.h>
#include <nettle/base64.h>

#include <algorithm>
#include <vector>

namespace {

std::optional<std::string> FromBase64(const std::string& text) {
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // This is an upper bound; the decoder sets length to the bytes really written, and the resize
    // below drops the rest.
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<uint8_t*>(out.data()), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

std::optional<std::string> Bunzip(const std::string& packed) {
    bz_stream bz{};
    if (BZ2_bzDecompressInit(&bz, 0, 0) != BZ_OK) return std::nullopt;
    bz.next_in = const_cast<char*>(packed.data());
    bz.avail_in = static_cast<unsigned>(packed.size());
    std::string out;
    char chunk[16384];
    int rc = BZ_OK;
    // The size is tested before each chunk, so the output passes the limit by at most one chunk of
    // 16384 bytes.
    while (rc == BZ_OK && out.size() <= SaveText::kMaxJsonLength) {
        bz.next_out = chunk;
        bz.avail_out = sizeof chunk;
        rc = BZ2_bzDecompress(&bz);
        out.append(chunk, sizeof chunk - bz.avail_out);
        // No input left and room to spare means the decoder waits for bytes that will not come;
        // without the break the loop would spin. A full chunk may still have output pending, so
        // that case goes round again.
        if (rc == BZ_OK && bz.avail_in == 0 && bz.avail_out != 0) break;  // truncated
    }
    BZ2_bzDecompressEnd(&bz);
    if (rc != BZ_STREAM_END || out.size() > SaveText::kMaxJsonLength) return std::nullopt;
    return out;
}

}  // namespace

std::optional<nlohmann::json> SaveText::Decode(const std::string& text) {
    if (text.size() > kMaxTextLength) return std::nullopt;
    auto packed = FromBase64(text);
    if (!packed) return std::nullopt;
    auto json = Bunzip(*packed);
    if (!json) return std::nullopt;
    // The parser itself keeps its own stack, so the depth is checked as the values open.
    bool tooDeep = false;
    // Once the limit is passed, false is returned for every later event, so the parser discards
    // values instead of building them.
    auto bounded = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json save;
    try {
        save = nlohmann::json::parse(*json, bounded, true);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    if (tooDeep || save.is_discarded() || !save.is_object()) return std::nullopt;
    return save;
}

std::string SaveText::Encode(const nlohmann::json& save) { return Pack(save.dump()); }

std::string SaveText::Pack(const std::string& json) {
    // Room for text that does not shrink: 250000 bytes get 250000 + 2500 + 600 = 253100, and block
    // size 3.
    std::vector<char> packed(json.size() + json.size() / 100 + 600);
    auto length = static_cast<unsigned>(packed.size());
    // Blocks no larger than the text need: any reader decodes them like 900k blocks, and neither
    // side allocates the 7 MB of tables that 900k blocks take.
    int blocks = static_cast<int>(std::min<size_t>(9, json.size() / 100000 + 1));
    BZ2_bzBuffToBuffCompress(packed.data(), &length, const_cast<char*>(json.data()), static_cast<unsigned>(json.size()), blocks, 0, 0);
    std::string out(BASE64_ENCODE_RAW_LENGTH(length), '\0');
    base64_encode_raw(out.data(), length, reinterpret_cast<const uint8_t*>(packed.data()));
    return out;
}
