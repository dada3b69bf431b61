#pragma once
#include <optional>
#include <string>

#include "core/LocalSaveMgr.h"
#include "engine/prefs/KeyValueStore.h"

// The account as stored on the device, read back the way the next start-up reads it.
inline std::optional<AccountSave> StoredAccount() {
    const AccountIdPassword* login = LocalSaveMgr::lastLoginAccount();
    if (!login) return std::nullopt;
    auto text = KeyValueStore::Default().TryGetString(LocalSaveMgr::AccountKey(login->account));
    std::string error;
    return text ? AccountSave::FromCompressDat(*text, error) : std::nullopt;
}
