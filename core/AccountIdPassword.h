#pragma once
#include <string>

// A remembered login. `password` holds the password protected with the app key (AppKeyStore);
// SetPassword and GetPassword go through it. A stored value that is not in the protected form is
// taken as the password itself.
struct AccountIdPassword {
    std::string account;
    std::string password;

    void SetPassword(const std::string& plain);
    std::string GetPassword() const;
    bool operator==(const AccountIdPassword&) const = default;

    template <typename R, typename F>
    static void Members(R& r, F&& visit) {
        visit("account", r.account);
        visit("password", r.password);
    }
};
