/*
 * Encrypts short texts with AES-256-GCM under a 32-byte key that is read from the app_key file, or
 * created there on first use, and then cached in g_key. Protect writes the prefix followed by the
 * Base64 of nonce, ciphertext and tag; Unprotect takes the same layout apart and returns the text
 * only if the tag matches.
 */
#include "core/AppKeyStore.h"

#include <fcntl.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/Base64.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace {
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = GCM_DIGEST_SIZE;

std::string g_key;

std::string RandomBytes(size_t n) {
    std::string out(n, '\0');
    // getrandom may deliver fewer bytes than asked for, so the loop goes on until the buffer is
    // full.
    for (size_t got = 0; got < n;) {
        ssize_t r = getrandom(out.data() + got, n - got, 0);
        if (r < 0) throw std::runtime_error("no random source");
        got += static_cast<size_t>(r);
    }
    return out;
}

// A missing file and one of the wrong length both give an empty string, which callers take as no
// usable key.
std::string ReadKeyFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return key.size() == kKeySize ? key : std::string();
}

// Writes a new key to a temporary owner-only file and links it in place, so that a crash never
// leaves half a key; when another process made the file first, its key wins.
std::string CreateKeyFile(const std::string& path) {
    std::string key = RandomBytes(kKeySize);
    std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0) throw std::runtime_error("cannot write the app key file " + path);
    // The bytes are flushed to disk before the link below gives the file its real name.
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // Unlike a rename, link fails when the path already exists, so a key already in place is not
    // overwritten. If that file has the wrong length, the function throws.
    bool linked = ok && ::link(tmp.c_str(), path.c_str()) == 0;
    ::unlink(tmp.c_str());
    if (linked) return key;
    std::string existing = ReadKeyFile(path);
    if (existing.empty()) throw std::runtime_error("cannot write the app key file " + path);
    return existing;
}

void SetUp(gcm_aes256_ctx& ctx, const std::string& key, const uint8_t* nonce) {
    gcm_aes256_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()));
    gcm_aes256_set_iv(&ctx, kNonceSize, nonce);
}
}  // namespace

const std::string& AppKeyStore::Key() {
    if (!g_key.empty()) return g_key;
    std::string path = (std::filesystem::path(Application::persistentDataPath()) / "app_key").string();
    g_key = ReadKeyFile(path);
    if (g_key.empty()) g_key = CreateKeyFile(path);
    return g_key;
}

// Drops only the copy in memory; the next Key() call reads the file again.
void AppKeyStore::ForgetKey() { g_key.clear(); }

bool AppKeyStore::IsProtected(const std::string& stored) { return stored.rfind(kPrefix, 0) == 0; }

std::string AppKeyStore::Protect(const std::string& plain) {
    // GCM needs a different nonce for each message under one key, so each call draws a new one,
    // and the same password gives a different text each time. An 8-byte password makes 12 + 8 + 16
    // = 36 bytes, or 48 Base64 characters after the prefix.
    std::string sealed = RandomBytes(kNonceSize) + std::string(plain.size() + kTagSize, '\0');
    auto* data = reinterpret_cast<uint8_t*>(sealed.data());
    gcm_aes256_ctx ctx;
    SetUp(ctx, Key(), data);
    gcm_aes256_encrypt(&ctx, plain.size(), data + kNonceSize, reinterpret_cast<const uint8_t*>(plain.data()));
    gcm_aes256_digest(&ctx, kTagSize, data + kNonceSize + plain.size());
    return kPrefix + Base64::Encode(sealed);
}

std::string AppKeyStore::Unprotect(const std::string& stored) {
    if (!IsProtected(stored)) return stored;
    auto sealed = Base64::Decode(stored.substr(std::char_traits<char>::length(kPrefix)));
    // Nonce and tag alone take 28 bytes; exactly 28 is valid and stands for an empty password.
    if (!sealed || sealed->size() < kNonceSize + kTagSize) {
        Log::Error("a stored password is damaged");
        return {};
    }
    size_t length = sealed->size() - kNonceSize - kTagSize;
    const auto* data = reinterpret_cast<const uint8_t*>(sealed->data());
    gcm_aes256_ctx ctx;
    SetUp(ctx, Key(), data);
    std::string plain(length, '\0');
    gcm_aes256_decrypt(&ctx, length, reinterpret_cast<uint8_t*>(plain.data()), data + kNonceSize);
    uint8_t tag[kTagSize];
    gcm_aes256_digest(&ctx, kTagSize, tag);
    // The text is already decrypted here, but it must not be returned before the tag has been
    // compared. On a mismatch the caller gets an empty string, which only the log tells apart from
    // an empty password.
    if (!nettle_memeql_sec(tag, data + kNonceSize + length, kTagSize)) {
        Log::Error("a stored password cannot be read with this device's app key");
        return {};
    }
    return plain;
}
