/*
 * Seals the password through AppKeyStore when set and opens it when read.
 */
#include "core/AccountIdPassword.h"

#include "core/AppKeyStore.h"

void AccountIdPassword::SetPassword(const std::string& plain) { password = AppKeyStore::Protect(plain); }

std::string AccountIdPassword::GetPassword() const { return AppKeyStore::Unprotect(password); }
