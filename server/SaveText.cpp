#include "server/SaveText.h"

#include <bzlib.h>
#include <nettle/base64.h>

#include <vector>

namespace {

std::optional<std::string> FromBase64(const std::string& text) {
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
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
    while (rc == BZ_OK && out.size() <= SaveText::kMaxJsonLength) {
        bz.next_out = chunk;
        bz.avail_out = sizeof chunk;
        rc = BZ2_bzDecompress(&bz);
        out.append(chunk, sizeof chunk - bz.avail_out);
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
    auto save = nlohmann::json::parse(*json, nullptr, false);
    if (save.is_discarded() || !save.is_object()) return std::nullopt;
    return save;
}

std::string SaveText::Encode(const nlohmann::json& save) {
    std::string json = save.dump();
    std::vector<char> packed(json.size() + json.size() / 100 + 600);
    auto length = static_cast<unsigned>(packed.size());
    BZ2_bzBuffToBuffCompress(packed.data(), &length, json.data(), static_cast<unsigned>(json.size()), 9, 0, 0);
    std::string out(BASE64_ENCODE_RAW_LENGTH(length), '\0');
    base64_encode_raw(out.data(), length, reinterpret_cast<const uint8_t*>(packed.data()));
    return out;
}

std::optional<std::string> SaveText::WithPlayerId(const std::string& text, int64_t playerId) {
    auto save = Decode(text);
    if (!save) return std::nullopt;
    (*save)["playerId"] = playerId;
    return Encode(*save);
}
