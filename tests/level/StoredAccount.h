#pragma once
#include <optional>
#include <string>

#include "core/LocalSaveMgr.h"
#include "engine/prefs/KeyValueStore.h"

// The account as stored on the device, read back the way the next start-up reads it.
inline std::optional<AccountSave> StoredAccount() {
    const std::string key = LocalSaveMgr::SaveKey();
    if (key.empty()) return std::nullopt;
    auto text = KeyValueStore::Default().TryGetString(key);
    std::string error;
    return text ? AccountSave::FromCompressDat(*text, error) : std::nullopt;
}
