#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EquipmentDat.h"
#include "core/LevelDat.h"
#include "core/OrderedMap.h"
#include "core/SaveJson.h"
#include "core/TaskDat.h"

// The saved state of one account, as the device and the server keep it.
struct AccountSave {
    int isBind = 0;
    bool tourist = false;
    int64_t playerId = 0;
    std::optional<std::string> platform;
    bool updateLocalData = false;
    std::string deviceId;
    bool newArchive = true;
    DateTime lastLoginTime = DateTime::MinValue();
    DateTime lastRefectionTime = DateTime::MinValue();
    std::vector<int> functionActive;
    std::vector<int> finishedTeach;
    OrderedMap<int, int> goodsCount;
    OrderedMap<int, EquipmentDat> equipmentLibrary;
    std::vector<int> equipmentCAD;
    std::array<int, 5> equipmentUseList{};
    OrderedMap<int, int> heroHp;
    int useHeroId = 3001;
    std::vector<int> heroPool;
    int unlockChapter = 1;
    int unlockLevelId = 1;
    OrderedMap<int, LevelDat> levelDats;
    OrderedMap<int, TaskDat> taskDats;
    OrderedMap<std::string, int> numberOfStatistics;
    std::string playerName = "player";
    int cardBg = 1;
    int pathIcon = 1;
    int headPortrait = 1;
    int headPortraitBox = 1;
    int playerTitle = 1;

    // The defaults; with `init` also what a new account starts with (sent when it is created).
    explicit AccountSave(bool init = false);

    SaveJson ToJson() const;
    // The save text: JSON, UTF-8, BZip2, Base64.
    std::string ToCompressDat() const;
    // A record read from JSON text; throws SaveFormatError when the text is not such an object.
    static AccountSave FromJsonText(const std::string& json);
    // A record read from a save text; nullopt, with the reason in `error`, when it does not decode.
    static std::optional<AccountSave> FromCompressDat(const std::string& text, std::string& error);
    bool operator==(const AccountSave&) const = default;

    template <typename R, typename F>
    static void Members(R& r, F&& visit) {
        visit("isBind", r.isBind);
        visit("tourist", r.tourist);
        visit("playerId", r.playerId);
        visit("platform", r.platform);
        visit("updateLocalData", r.updateLocalData);
        visit("deviceId", r.deviceId);
        visit("newArchive", r.newArchive);
        visit("lastLoginTime", r.lastLoginTime);
        visit("lastRefectionTime", r.lastRefectionTime);
        visit("functionActive", r.functionActive);
        visit("finishedTeach", r.finishedTeach);
        visit("goodsCount", r.goodsCount);
        visit("equipmentLibrary", r.equipmentLibrary);
        visit("equipmentCAD", r.equipmentCAD);
        visit("equipmentUseList", r.equipmentUseList);
        visit("heroHp", r.heroHp);
        visit("useHeroId", r.useHeroId);
        visit("heroPool", r.heroPool);
        visit("unlockChapter", r.unlockChapter);
        visit("unlockLevelId", r.unlockLevelId);
        visit("levelDats", r.levelDats);
        visit("taskDats", r.taskDats);
        visit("numberOfStatistics", r.numberOfStatistics);
        visit("playerName", r.playerName);
        visit("cardBg", r.cardBg);
        visit("pathIcon", r.pathIcon);
        visit("headPortrait", r.headPortrait);
        visit("headPortraitBox", r.headPortraitBox);
        visit("playerTitle", r.playerTitle);
    }
};
