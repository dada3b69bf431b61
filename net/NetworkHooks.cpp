/*
 * Looks up the last channel's remembered login by value, so callers never face a null.
 */
#include "net/NetworkHooks.h"

#include "core/LocalSaveMgr.h"

AccountIdPassword NetworkHooks::LastLoginAccount() {
    const GlobalSave& global = LocalSaveMgr::globalDat;
    const AccountIdPassword* entry = global.loginAccountList.Get(global.lastLoginChannel);
    return entry ? *entry : AccountIdPassword{};
}
