#pragma once
#include <string>

// The app's own secret key, kept in the file "app_key" of the data folder that only the user can
// read, and the protection of stored passwords with it (AES-256-GCM).
class AppKeyStore {
public:
    static constexpr const char* kPrefix = "gcm1:";

    // "gcm1:" + Base64 of nonce, cipher text and tag. Each call uses a new nonce.
    static std::string Protect(const std::string& plain);
    // The password: decrypted when `stored` is in the protected form, else `stored` itself. A
    // protected value that does not decrypt (another device's key, damage) gives the empty text.
    static std::string Unprotect(const std::string& stored);
    static bool IsProtected(const std::string& stored);
    // Forgets the key read from the file (another data folder, tests).
    static void ForgetKey();

private:
    static const std::string& Key();
};
