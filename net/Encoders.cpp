/*
 * Converts text to and from digests, DES text, GB2312 hex and slash-free form. Strings are handled
 * as raw bytes, and characters are counted as code points where a length rule needs it. EncryptDES
 * pads, encrypts and encodes as Base64, and DecryptDES undoes these steps in reverse order, both
 * through DesCbc with the same starting block. These two hand the input back on failure, whereas
 * the hex conversions can throw.
 */
#include "net/Encoders.h"

#include <iconv.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "net/SerializeUtils.h"

const uint8_t Encoders::Keys[8] = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

namespace {

// The first `count` characters (code points) of a UTF-8 text.
std::string FirstChars(const std::string& text, size_t count) {
    size_t i = 0;
    // Each round takes a lead byte and then its continuation bytes, so the cut does not split a
    // well-formed character.
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which gives one for each UTF-8
// character.
size_t CharCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string ToBase64(const std::vector<uint8_t>& bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

bool FromBase64(const std::string& text, std::vector<uint8_t>& out) {
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // This size is an upper bound; the decoder sets `length` to the bytes really produced, and
    // `out` is cut to that below.
    out.resize(BASE64_DECODE_LENGTH(text.size()));
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) || !base64_decode_final(&ctx))
        return false;
    out.resize(length);
    return true;
}

// DES-CBC in place over `data` (a multiple of 8 bytes) with an 8-byte key; false on a bad key.
bool DesCbc(const std::string& key, std::vector<uint8_t>& data, bool encrypt) {
    if (key.size() != DES_KEY_SIZE) return false;
    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()));  // weak keys still work
    // The cbc calls overwrite the vector as they go, so they get a copy and Keys stays unchanged.
    uint8_t iv[DES_BLOCK_SIZE];
    std::copy(std::begin(Encoders::Keys), std::end(Encoders::Keys), iv);
    auto* cipher = reinterpret_cast<nettle_cipher_func*>(encrypt ? des_encrypt : des_decrypt);
    if (encrypt)
        cbc_encrypt(&ctx, cipher, DES_BLOCK_SIZE, iv, data.size(), data.data(), data.data());
    else
        cbc_decrypt(&ctx, cipher, DES_BLOCK_SIZE, iv, data.size(), data.data(), data.data());
    return true;
}

std::string Convert(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GB2312 converter");
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    // iconv moves both pointers and both counts forward, so after a failure the loop resumes where
    // it stopped. Each failure uses up one input byte, so the loop ends.
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        // An unmappable byte becomes "?" and the conversion goes on.
        ++in, --inLeft;
        if (outLeft > 0) *outPtr++ = '?', --outLeft;
    }
    iconv_close(cd);
    // For a plain "ab", 12 bytes are reserved and 10 are left over, which cuts the result to 2.
    out.resize(out.size() - outLeft);
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `digits` sets the letter case: byte 0xAB gives "ab" or "AB".
std::string ToHex(const std::string& bytes, const char* digits) {
    std::string out;
    for (unsigned char b : bytes) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

std::string ReplaceAll(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

}  // namespace

std::string Encoders::GetUTF8(const std::string& unicodeString) { return SerializeUtils::SanitizeUtf8(unicodeString); }

std::string Encoders::Md5Sum(const std::string& strToEncrypt) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, strToEncrypt.size(), reinterpret_cast<const uint8_t*>(strToEncrypt.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    return ToHex(std::string(digest, digest + MD5_DIGEST_SIZE), "0123456789abcdef");
}

std::string Encoders::EncryptDES(const std::string& encryptString, const std::string& encryptKey) {
    if (CharCount(encryptKey) < 8) return encryptString;
    std::vector<uint8_t> data(encryptString.begin(), encryptString.end());
    // A full block is padded as well: 5 bytes get 3 bytes of value 3, and 8 bytes get 8 of value
    // 8. The last byte therefore tells DecryptDES how many to drop.
    size_t pad = DES_BLOCK_SIZE - data.size() % DES_BLOCK_SIZE;
    data.insert(data.end(), pad, static_cast<uint8_t>(pad));
    // Eight characters can be more than 8 bytes; DesCbc then refuses the key and the input is
    // returned.
    if (!DesCbc(FirstChars(encryptKey, 8), data, true)) return encryptString;
    return ToBase64(data);
}

std::string Encoders::DecryptDES(const std::string& decryptString, const std::string& decryptKey) {
    std::vector<uint8_t> data;
    if (!FromBase64(decryptString, data) || data.empty() || data.size() % DES_BLOCK_SIZE != 0) return decryptString;
    if (!DesCbc(decryptKey, data, false)) return decryptString;
    uint8_t pad = data.back();
    // The padding must be 1 to 8 long and each of its bytes must hold that length. A wrong key is
    // usually noticed here, as the decrypted end rarely fits.
    if (pad == 0 || pad > DES_BLOCK_SIZE) return decryptString;
    for (size_t i = data.size() - pad; i < data.size(); ++i)
        if (data[i] != pad) return decryptString;
    return std::string(data.begin(), data.end() - pad);
}

std::string Encoders::GetHexFromChs(const std::string& s) {
    // "abc" has 3 characters, so it becomes "abc " and gives "61626320".
    std::string text = CharCount(s) % 2 == 1 ? s + " " : s;
    return ToHex(Convert(text, "GB2312", "UTF-8"), "0123456789ABCDEF");
}

std::string Encoders::GetChsFromHex(const std::string& hex) {
    std::string text = hex.size() % 2 == 1 ? hex + "20" : hex;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        // Appending "20" keeps an odd length odd: the lone last digit is no pair.
        int hi = HexDigit(text[i]), lo = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        if (hi < 0 || lo < 0) throw std::invalid_argument("hex is not a valid hex number!");
        // The digits 4 and 1 give 4 << 4 | 1 = 65, the letter A.
        bytes += static_cast<char>(hi << 4 | lo);
    }
    return Convert(bytes, "UTF-8", "GB2312");
}

std::string Encoders::IsTurn(std::string url) { return ReplaceAll(std::move(url), '/', '-'); }
// Restores the input of IsTurn only if that held no '-' of its own: "a-b/c" comes back as "a/b/c".
std::string Encoders::TheTurn(std::string url) { return ReplaceAll(std::move(url), '-', '/'); }
