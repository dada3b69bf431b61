/*
 * Loads, merges, refreshes and writes the device-wide record and the current account.
 * LoadGlobalDat fills globalDat once; SetServerDat then chooses between the server's and the
 * device's account, or UseLocalAccount loads the local one, and an account so loaded goes through
 * CheckData for the daily reset and the tickets earned by waiting. Changes stay in memory until a
 * save encodes them into the key-value store. The flags localAccount and keepDeviceRecord decide
 * which key is written and whether the device-wide record may be. The daily reset needs a loaded
 * account.
 */
#include "core/LocalSaveMgr.h"

#include <filesystem>
#include <fstream>

#include "core/ConfigLoadMgr.h"
#include "core/ConstData.h"
#include "core/ServerState.h"
#include "core/ZIP.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"

namespace {
constexpr int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;

// The save text of a record; nullopt (error logged) when it cannot be encoded, so that a broken
// text is never stored or sent.
template <typename R>
std::optional<std::string> Encode(const R& record, const char* what) {
    try {
        std::string text = record.ToCompressDat();
        // An empty result counts as a failure just as an exception does, so callers have only
        // nullopt to check.
        if (!text.empty()) return text;
        Log::Error(Str("the ", what, " cannot be encoded: the compressor failed"));
    } catch (const std::exception& e) {
        Log::Error(Str("the ", what, " cannot be encoded: ", e.what()));
    }
    return std::nullopt;
}

bool Store(const std::string& key, const std::string& text, const char* what) {
    KeyValueStore& store = KeyValueStore::Default();
    if (store.SetString(key, text)) return true;
    Log::Error(Str("the ", what, " cannot be written: ", store.error()));
    return false;
}

// The server's copy, refused when it is oversized or does not decode.
std::optional<AccountSave> ReadServerCopy(const std::string& p_text) {
    if (p_text.size() > LocalSaveMgr::kMaxServerSaveBytes) {
        Log::Error(Str("the server's save (", p_text.size(), " bytes) is too large; the device's copy is kept"));
        return std::nullopt;
    }
    try {
        std::string json = ZIP::DecompressStringToString(p_text);
        // Checked again after decompression, because a short text can expand past the limit. A
        // size of exactly 4194304 bytes (4u << 20) still passes.
        if (json.size() > LocalSaveMgr::kMaxServerSaveBytes) throw ZipError("the decoded save is too large");
        return AccountSave::FromJsonText(json);
    } catch (const std::exception& e) {
        Log::Error(Str("the server's save cannot be read (", e.what(), "); the device's copy is kept"));
        return std::nullopt;
    }
}

// Copies an unreadable device-wide record to a new file beside the store; its path, or empty
// when it cannot be written.
std::string KeepAside(const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(KeyValueStore::Default().path()).parent_path();
    fs::path aside = dir / LocalSaveMgr::kUnreadableGlobalFile;
    for (int n = 2; fs::exists(aside); ++n) aside = dir / Str(LocalSaveMgr::kUnreadableGlobalFile, ".", n);
    std::ofstream out(aside, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the stream is tested, so that an error in flushing the last bytes also counts
    // as a failed copy.
    out.close();
    return out ? aside.string() : std::string();
}

std::optional<AccountSave> ReadDeviceCopy(const std::string& key) {
    std::optional<std::string> text = KeyValueStore::Default().TryGetString(key);
    // A missing and an empty entry both mean that the device has no copy, which is no error; only
    // a text that does not decode is logged.
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    std::optional<AccountSave> record = AccountSave::FromCompressDat(*text, error);
    if (!record) Log::Error("the device's copy of the account cannot be read: " + error);
    return record;
}
}  // namespace

void LocalSaveMgr::LoadGlobalDat() {
    if (loaded) return;
    // Set before the read, so a record that cannot be read is not tried, or copied aside, a second
    // time.
    loaded = true;
    globalDat = ::GlobalSave();
    const std::optional<std::string> text = KeyValueStore::Default().TryGetString(kGlobalKey);
    if (!text || text->empty()) return;  // a new device
    std::string error;
    if (auto record = ::GlobalSave::FromCompressDat(*text, error)) {
        globalDat = std::move(*record);
        const AccountIdPassword* guest = globalDat.loginAccountList.Get(DiruRori::LoginChannel::Tourist);
        if (guest && guest->account == "local_" + DeviceIdentity()) {
            Log::Info("the guest login left by a quick start is forgotten: the server never made it");
            // Erased in memory only; the stored record changes at the next write of globalDat.
            globalDat.loginAccountList.erase(DiruRori::LoginChannel::Tourist);
        }
        return;
    }
    const std::string aside = KeepAside(*text);
    if (aside.empty()) {
        // The text under the key is now the only copy, so this flag keeps GlobalSave and Save from
        // replacing it.
        keepDeviceRecord = true;
        Log::Error("the device-wide save cannot be read (" + error +
                   ") nor copied aside: it is left as it is and nothing is written over it in this run");
        return;
    }
    Log::Warning("the device-wide save cannot be read (" + error + "): it is kept in " + aside +
                 " and the game starts as on a new device");
}

void LocalSaveMgr::UseLocalAccount() {
    if (accountDat) return;
    LoadGlobalDat();
    // Must stay set once the logins are cleared below, or a later GlobalSave would store the
    // emptied list over the player's remembered logins.
    keepDeviceRecord = true;
    globalDat.loginAccountList.clear();
    accountDat = ReadDeviceCopy(kLocalAccountKey);
    if (!accountDat) {
        // The new-account form's record, bound to this device.
        accountDat.emplace(true);
        accountDat->deviceId = DeviceIdentity();
    }
    localAccount = true;
    CheckData();
}

void LocalSaveMgr::GlobalSave() {
    if (keepDeviceRecord) return;
    if (auto text = Encode(globalDat, "device-wide save")) Store(kGlobalKey, *text, "device-wide save");
}

void LocalSaveMgr::LoginAccountAdd(const std::string& p_account, const std::string& p_password) {
    // There is one entry for each channel, so lastLoginChannel must already name the channel of
    // this login; an earlier login on that channel is overwritten.
    AccountIdPassword& entry = globalDat.loginAccountList[globalDat.lastLoginChannel];
    entry.account = p_account;
    entry.SetPassword(p_password);
    GlobalSave();
}

const AccountIdPassword* LocalSaveMgr::lastLoginAccount() {
    return globalDat.loginAccountList.Get(globalDat.lastLoginChannel);
}

std::string LocalSaveMgr::AccountKey(const std::string& p_accountId) { return kAccountKeyPrefix + p_accountId; }

std::string LocalSaveMgr::SaveKey() {
    if (localAccount) return kLocalAccountKey;
    const AccountIdPassword* login = lastLoginAccount();
    return login ? AccountKey(login->account) : std::string();
}

std::string LocalSaveMgr::DeviceIdentity() {
    return Application::deviceUniqueIdentifier() + "_" + Application::deviceName();
}

bool LocalSaveMgr::SetServerDat(const std::string& p_accountId, const std::string& p_text) {
    std::optional<AccountSave> server = ReadServerCopy(p_text);
    // The current account and its flag are set aside because the next steps overwrite both; the
    // refusal branch below puts them back.
    std::optional<AccountSave> before = std::move(accountDat);
    const bool wasLocal = std::exchange(localAccount, false);
    accountDat = ReadDeviceCopy(AccountKey(p_accountId));
    std::string identity = DeviceIdentity();
    // The server's copy wins when it carries the update flag, when the device has no readable
    // copy, or when another device was the last to be bound to it. With the flag off, a server
    // copy bound to "A_phone" is taken on "B_phone", while on "A_phone" the device's own copy is
    // kept.
    bool takeServer = server && (server->updateLocalData || !accountDat || server->deviceId != identity);
    if (takeServer) {
        Log::Info("远程数据赋值");
        accountDat = std::move(server);
        // With the flag cleared and the record bound to this device, the next login here can keep
        // the device's copy once this one has been saved and sent.
        accountDat->updateLocalData = false;
        accountDat->deviceId = identity;
    } else if (!accountDat && !p_text.empty()) {
        // Neither copy is usable. A new record here would be saved over the player's copy on the
        // server at the first Save, so the login is refused instead.
        Log::Error("no readable copy of the account; the login is refused");
        accountDat = std::move(before);
        localAccount = wasLocal;
        return false;
    } else if (!accountDat) {
        // The server holds no copy yet (a new account) and the device none: a new record.
        accountDat.emplace(true);
        accountDat->deviceId = identity;
    } else if (server) {
        // The player id is the server's, and so is the match ladder (its record of the player's
        // matches), whichever copy is kept: the first move names its mover by that id.
        if (server->playerId != 0) accountDat->playerId = server->playerId;
        // A counter missing from the server's copy leaves the device's value as it is, just as a
        // server player id of 0 does above.
        for (const char* counter : {ConstData::pvp_1v1_level, ConstData::pvp_1v1_star, ConstData::pvp_1v1_success,
                                    ConstData::pvp_1v1_fail})
            if (const int* value = server->numberOfStatistics.Get(counter))
                accountDat->numberOfStatistics.Set(counter, *value);
    }
    CheckData();
    return true;
}

void LocalSaveMgr::CheckData() {
    EveryDayResetDat();
    accountDat->newArchive = false;
    OfflineTicketCheck();
}

bool LocalSaveMgr::ServerClockKnown() { return !(ServerState::server_time == DateTime::MinValue()); }

void LocalSaveMgr::EveryDayResetDat() {
    if (!ServerClockKnown()) return;
    const DateTime now = ServerState::server_time;
    // Calendar dates are compared, not elapsed hours: logins at 23:50 and at 00:10 the next day
    // are 20 minutes apart and still cause a reset.
    if (accountDat->lastLoginTime.Date() == now.Date()) return;
    accountDat->lastLoginTime = now;
    for (const auto& task : Ostframework::ConfigLoadMgr::task_everyday) ClearTaskDat(task->id);
    // Only counters already present are set to 0; a missing one is not created.
    for (const char* counter : {"freeCoin", "freeDiamond", "freeTicket"})
        if (accountDat->numberOfStatistics.contains(counter)) accountDat->numberOfStatistics.Set(counter, 0);
    // This sits behind the date check, so further logins on the same day do not clear the weekly
    // tasks again.
    if (now.DayOfWeek() == 1)
        for (const auto& task : Ostframework::ConfigLoadMgr::task_week) ClearTaskDat(task->id);
}

void LocalSaveMgr::ClearTaskDat(int p_taskId) {
    // A task without stored progress gets no entry; an existing one goes back to a default
    // TaskDat.
    if (accountDat->taskDats.contains(p_taskId)) accountDat->taskDats.Set(p_taskId, TaskDat());
}

void LocalSaveMgr::OfflineTicketCheck() {
    // The last argument 0 asks for an answer only, with no shortage message. A player already at
    // the limit earns nothing by waiting.
    if (!accountDat || IsGoodsEnough(ConstData::gameTicketId, ConstData::gameTicketLimit, 0)) return;
    int64_t minutes = (ServerState::server_time - accountDat->lastRefectionTime) / kTicksPerMinute;
    if (minutes < ConstData::refectionCD_min) return;
    // Whole waits only: if one ticket took 10 minutes, 25 elapsed minutes would give 2 tickets.
    int tickets = static_cast<int>(minutes / ConstData::refectionCD_min);
    AddGoods(ConstData::gameTicketId, tickets);
    if (IsGoodsEnough(ConstData::gameTicketId, ConstData::gameTicketLimit, 0)) {
        // A long absence can earn more than the limit, so the count is cut back to it. The
        // countdown's start can stay old here, because RemoveGameTicket restarts it when spending
        // takes the count below the limit.
        SetGoodsCount(ConstData::gameTicketId, ConstData::gameTicketLimit);
    } else {
        // Moved on by the waits paid out, not set to the present, so the remainder is kept: in the
        // 10-minute example it advances 20 minutes and the other 5 count towards the next ticket.
        accountDat->lastRefectionTime =
            accountDat->lastRefectionTime.AddTicks(int64_t{tickets} * ConstData::refectionCD_min * kTicksPerMinute);
    }
}

void LocalSaveMgr::RemoveGameTicket(int p_count) {
    int held = GetGoodsCount(ConstData::gameTicketId);
    // The countdown restarts only when spending crosses from full to below the limit. With a limit
    // of 5, going from 5 to 4 restarts it, while going from 4 to 3 leaves the running wait alone.
    if (held >= ConstData::gameTicketLimit && held - p_count < ConstData::gameTicketLimit) RefreshNextRefectionTime();
    RemoveGoods(ConstData::gameTicketId, p_count);
}

void LocalSaveMgr::RefreshNextRefectionTime() {
    if (ServerClockKnown()) accountDat->lastRefectionTime = ServerState::server_time;
}

bool LocalSaveMgr::Save() {
    const std::string key = SaveKey();
    if (key.empty()) return false;
    if (!accountDat) {
        Log::Error("Save without a loaded account: nothing is written");
        return false;
    }
    if (localAccount) {
        std::optional<std::string> text = Encode(*accountDat, "local account save");
        return text && Store(key, *text, "local account save");
    }
    // Both texts are made first: a record that cannot be encoded leaves the store and the server
    // untouched.
    std::optional<std::string> account = Encode(*accountDat, "account save");
    std::optional<std::string> global = Encode(globalDat, "device-wide save");
    if (!account || !global) return false;
    // The account is written first, and a failure here ends the save before the device-wide record
    // is written or anything is sent.
    if (!Store(key, *account, "account save")) return false;
    // A failed write of this record is logged by Store but does not change the result, as the
    // account is already stored.
    if (!keepDeviceRecord) Store(kGlobalKey, *global, "device-wide save");
    // Sends the same text that was just stored; while no sender has been set, the save stays on
    // the device and still counts as done.
    if (savePlayerData) savePlayerData(*account);
    return true;
}

void LocalSaveMgr::Reset() {
    // Only the records and flags go back to their start values; the callbacks lent by other
    // subsystems stay set, and stored entries are not touched.
    accountDat.reset();
    globalDat = ::GlobalSave();
    loaded = false;
    localAccount = false;
    keepDeviceRecord = false;
}
