#pragma once
#include <functional>
#include <string>

#include "core/AccountIdPassword.h"

class AccountSave;

// What the network managers need of screens and of the save manager that are built elsewhere.
// Each owner sets its hook at start-up; an unset hook does nothing (or answers the default noted).
struct NetworkHooks {
    // The short prompt panel (UI_Prompt.Create).
    static inline std::function<void(const std::string&)> prompt;
    // LoginMgr.Logout: drop the loaded account, close every panel, show the logo and login panels.
    static inline std::function<void()> logout;
    // Whether the device has any network at all; unset: yes.
    static inline std::function<bool()> internetReachable;
    // LocalSaveMgr.accountDat: the loaded account's save, or null when none is loaded.
    static inline std::function<const AccountSave*()> accountDat;
    // LocalSaveMgr.SetServerDat(account id, the server's save text).
    static inline std::function<void(const std::string&, const std::string&)> setServerDat;
    // LocalSaveMgr.OfflineTicketCheck.
    static inline std::function<void()> offlineTicketCheck;

    static void Prompt(const std::string& text) {
        if (prompt) prompt(text);
    }
    static void Logout() {
        if (logout) logout();
    }
    static bool InternetReachable() { return !internetReachable || internetReachable(); }
    static const AccountSave* AccountDat() { return accountDat ? accountDat() : nullptr; }
    // LocalSaveMgr.lastLoginAccount: the remembered login of the last login channel (empty if none).
    static AccountIdPassword LastLoginAccount();
    static void ResetAll() {
        prompt = nullptr;
        logout = nullptr;
        internetReachable = nullptr;
        accountDat = nullptr;
        setServerDat = nullptr;
        offlineTicketCheck = nullptr;
    }
};
