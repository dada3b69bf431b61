#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AccountIdPassword.h"
#include "core/AccountSave.h"
#include "core/GlobalSave.h"
#include "core/GoodsDat.h"

// The owner of the player's two records and of every change made to them: the device-wide record
// (key "GlobalSave") and the logged-in account's record (its own key, made from the account id).
// Nothing here commits by itself except Save, LoginAccountAdd and GlobalSave.
//
// A level or a screen opened straight from the command line plays the local account instead
// (UseLocalAccount): a record of its own under kLocalAccountKey, never sent to the server, while
// the device-wide record is read but never written, so the player's remembered logins, accounts
// and switches on disk stay as they were. An account's dates never take the server clock before
// it is known (the year-1 value it holds until the server's time reply).
class LocalSaveMgr {
public:
    static constexpr const char* kGlobalKey = "GlobalSave";
    // Account records live under this prefix, so no account id can reach another entry.
    static constexpr const char* kAccountKeyPrefix = "account/";
    // The local account's record, outside the accounts' prefix: no server account id reaches it.
    static constexpr const char* kLocalAccountKey = "local/account";
    // A device-wide record whose stored text cannot be read is copied to a file of this name (with
    // ".2", ".3", ... when one is there already) beside the store, before anything replaces it.
    static constexpr const char* kUnreadableGlobalFile = "GlobalSave.unreadable";
    // A server copy larger than this (as save text or as JSON) is refused.
    static constexpr size_t kMaxServerSaveBytes = 4u << 20;
    static constexpr int kLackWordId = 10099;
    static constexpr int kDefaultHero = 3001;
    static constexpr int kUnbreakableDurability = 999;

    static inline std::optional<AccountSave> accountDat;
    static inline ::GlobalSave globalDat;
    static inline bool loaded = false;
    // The loaded account is the local one (UseLocalAccount); a login's account replaces it.
    static inline bool localAccount = false;
    // Nothing is written to the device-wide record for the rest of the process: the quick ways in,
    // or an unreadable record that could not be copied aside.
    static inline bool keepDeviceRecord = false;

    // What other subsystems lend the save manager; each owner sets its own at start-up.
    // NetworkSendMgr.SavePlayerData: sends the account's save text to the game server.
    static inline std::function<void(const std::string& p_saveText)> savePlayerData;
    // UI_Test.ignoreLack: the debug panel's switch that makes every goods check pass.
    static inline std::function<bool()> ignoreLack;
    // UI_Store.jumpToTarget and UI_Store.switchAnimation, set before the store opens for a shortage.
    static inline std::function<void(int p_jumpToTarget, int p_switchAnimation)> storeJump;

    // --- load, save and the account copy ------------------------------------------------------
    // Reads the device-wide record once. An unreadable one is copied aside (a warning names the
    // copy) and the game goes on as on a new device; a guest login left by an earlier quick start
    // ("local_" and this device's identity, an id the server never gives) is forgotten.
    static void LoadGlobalDat();
    // The quick ways in: the device-wide record read and never written, its remembered logins
    // hidden from this process, and the local account loaded (a new one on first use). Nothing
    // changes while an account is loaded already.
    static void UseLocalAccount();
    static void GlobalSave();
    static void LoginAccountAdd(const std::string& p_account, const std::string& p_password);
    // The remembered login of the last channel; null when there is none.
    static const AccountIdPassword* lastLoginAccount();
    static std::string AccountKey(const std::string& p_accountId);
    // The key the loaded account is written under: the local account's, or the remembered login's
    // account key; empty when there is neither.
    static std::string SaveKey();
    // "<device id>_<device name>".
    static std::string DeviceIdentity();
    // Takes the server's copy or keeps the device's; a server copy that does not decode (or is too
    // large) is refused and the device's copy is used; with no copy anywhere (an empty server copy,
    // none on the device) the account starts from a new record. Then CheckData. False when the
    // server's copy cannot be read and the device has none: the login is refused, `accountDat` stays as it was (none at a login), and nothing
    // is written that could replace the server's copy.
    static bool SetServerDat(const std::string& p_accountId, const std::string& p_text);
    static void CheckData();
    // Does nothing while the server clock is unknown: no day has begun that could be reset.
    static void EveryDayResetDat();
    static void ClearTaskDat(int p_taskId);
    static void OfflineTicketCheck();
    static void RemoveGameTicket(int p_count);
    // Leaves the countdown as it is while the server clock is unknown.
    static void RefreshNextRefectionTime();
    // The server's time reply has arrived (the clock no longer holds its year-1 start value).
    static bool ServerClockKnown();
    // Writes the account and the device-wide record and sends the account to the server. Needs a
    // loaded account and a remembered login; false (error logged, nothing written or sent) when
    // either is missing or a record cannot be encoded. The local account is written under its own
    // key only: no device-wide record, nothing sent.
    static bool Save();
    // Back to a fresh process (tests).
    static void Reset();

    // --- goods ---------------------------------------------------------------------------------
    static int GetGoodsCount(int p_goodsID);
    static void SetGoodsCount(int p_goodsID, int p_goodsCount);
    static void AddGoods(int p_goodsID, int p_goodsCount);
    static void AddGoods(const GoodsDat& p_dat) { AddGoods(p_dat.id, p_dat.count); }
    static void AddGoods(const std::vector<GoodsDat>& p_dats);
    static void RemoveGoods(int p_goodsID, int p_goodsCount);
    static void RemoveGoods(const GoodsDat& p_dat) { RemoveGoods(p_dat.id, p_dat.count); }
    static void RemoveGoods(const std::vector<GoodsDat>& p_dats);
    // `p_lackTip` 1 or 2: tell the player of a shortage (and open the store for coins with 1 and
    // tickets with 2); any other value: answer only.
    static bool IsGoodsEnough(int p_goodsID, int p_goodsCount, int p_lackTip);

    // --- heroes (-1: the hero in use) -----------------------------------------------------------
    static int GetHeroHp(int p_heroIndex);
    static bool IsHeroHpEnough(int p_heroIndex);
    // The hero's maximum hit points (its hero-table row); 0 for a hero the table lacks.
    static int HeroFullHp(int p_heroId);
    static void AddHeroHp(int p_hp, int p_heroIndex);
    static void RemoveHeroHp(int p_hp, int p_heroIndex);
    static bool IsHasHero(int p_heroId);
    static void UnlockHero(int p_heroId);

    // --- equipment (type -1: any type) ----------------------------------------------------------
    static void AddEquipmentCAD(int p_equipId);
    static void UnlockEquipment(int p_equipId);
    static void ProductionEquipment(int p_equipId);
    static void BuyAddEquipment(int p_equipId);
    static void ReduceEquipmentDurability(int p_equipId);
    static void RepairEquipment(int p_equipId, int p_durability);
    static void AutoRepairEquipment();
    static bool HadEquipment(int p_equipId);
    static bool HadEquipmentCAD(int p_equipId);
    static bool IsNewEquipment(int p_equipId);
    static bool IsUseEquipment(int p_equipId);
    static bool IsCanRepairEquipment(int p_equipId);
    static bool HadNewEquipment(int p_equipType);
    static bool HadCanRepairEquipment(int p_equipType);
    static bool EquipmentTip(int p_equipType);

    // --- levels, tasks, counters, features, tutorials -------------------------------------------
    static void PassLevel(int p_levelId, const std::vector<int>& taskIndex);
    static bool IsPassLevel(int p_levelId);
    static std::vector<int> GetLevelEquipments(int p_levelId);
    static void TaskTrigger(int p_type, int p_value);
    static TaskDat& GetTaskDat(int p_taskId);
    static void AddNumberOfStatistics(const std::string& p_eventId);
    static void SetNumberOfStatistics(const std::string& p_eventId, int p_num);
    static int GetNumberOfStatistics(const std::string& p_eventId);
    static void FunctionActive(int p_functionId);
    static void TeachFinish(int p_teachId);

private:
    static void LackReaction(int p_goodsID, int p_lackTip);
    static int HeroId(int p_heroIndex);
};
