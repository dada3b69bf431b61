/*
 * Builds the names and parameters of the game's analytics events and writes them to
 * EventLog::Analytics(). The reports are static and take the account from LocalSaveMgr, so they
 * need no instance of the component; only the "init" and "pause" events depend on its start and
 * destruction. Login, registration, level and guide reports carry the profile id of the remembered
 * login, while a custom event carries just what its caller passes.
 */
#include "core/TalkingDataMgr.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "core/LocalSaveMgr.h"
#include "core/ServiceSettings.h"
#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/services/EventLog.h"

REGISTER_COMPONENT(TalkingDataMgr);

namespace {
const std::map<int, std::string>& GuideLabels() {
    static const std::map<int, std::string> labels{
        {10001, "跳过首次剧情对话的"},       {10002, "首次教学点击出发闯关的"},
        {10003, "首次教学点击关卡1图标的"},   {10004, "首次教学点击关卡1进入按钮的"},
        {10005, "第1关完成5连击教学"},       {10006, "第1关完成10连击教学"},
        {10007, "第1关完成宝石教学"},        {10008, "第1关完成过关目标教学"},
        {10009, "第1关完成大门解锁教学"},    {10010, "第1关打碎大门过关"},
        {10011, "第1关结束点击继续按钮"},    {10012, "首次点击关卡2图标的"},
        {10013, "首次点击关卡2进入按钮的"},  {10014, "首次点击快速开始按钮"},
        {10015, "第2关首次击碎箱子"},        {10016, "第2关打碎大门过关"},
    };
    return labels;
}

// The remembered login's account id and whether it is a guest.
nlohmann::json Profile() {
    const GlobalSave& g = LocalSaveMgr::globalDat;
    // A channel without an entry in the list gives an empty profile id, and the report is still
    // written.
    auto entry = g.loginAccountList.find(g.lastLoginChannel);
    std::string id = entry != g.loginAccountList.end() ? entry->second.account : std::string();
    bool guest = g.lastLoginChannel == DiruRori::LoginChannel::Tourist;
    return {{"profileId", id}, {"profileType", guest ? "anonymous" : "registered"}};
}
}  // namespace

void TalkingDataMgr::Start() {
    if (!ClaimInstance()) {
        Log::Error("单例已存在");
        return;
    }
    // Remembered so that a second component, whose claim failed, writes no "pause" when it is
    // destroyed.
    owner_ = true;
    appId = ServiceSettings::TalkingDataAppId();
    EventLog::Analytics().Write("init", {{"channel", "GooglePlay"}, {"custom", ""}, {"verbose", false}});
}

void TalkingDataMgr::OnDestroy() {
    if (owner_) EventLog::Analytics().Write("pause");
}

void TalkingDataMgr::Register() {
    nlohmann::json params = Profile();
    params["invitationCode"] = "";
    EventLog::Analytics().Write("register", params);
}

void TalkingDataMgr::Login() { EventLog::Analytics().Write("login", Profile()); }

void TalkingDataMgr::CustomEvent(const std::string& p_eventId, const std::vector<std::string>& p_dic) {
    nlohmann::json params = nlohmann::json::object();
    // Takes the texts in pairs: five texts give two parameters and the last key is dropped, and a
    // repeated key keeps its later value. Writing the test as i + 1 < size also avoids the
    // unsigned wrap that size - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < p_dic.size(); i += 2) params[p_dic[i]] = p_dic[i + 1];
    EventLog::Analytics().Write(p_eventId, 0.0, params);
}

std::string TalkingDataMgr::LevelName(int p_levelId) {
    char name[48];
    // Ids from 1000 up hold the chapter in the thousands and the level in the rest, which is not
    // padded: 12015 gives "challage12_15", while 7 gives "level007".
    if (p_levelId < 1000) {
        std::snprintf(name, sizeof name, "level%03d", p_levelId);
    } else {
        std::snprintf(name, sizeof name, "challage%d_%d", p_levelId / 1000, p_levelId % 1000);
    }
    return name;
}

void TalkingDataMgr::PassLevel(int p_levelId) {
    EventLog::Analytics().Write("levelPass", {{"profileId", Profile()["profileId"]}, {"level", LevelName(p_levelId)}});
}

std::string TalkingDataMgr::GuideName(int p_id) {
    auto label = GuideLabels().find(p_id);
    return std::to_string(p_id) + (label != GuideLabels().end() ? label->second : std::string());
}

void TalkingDataMgr::FinishGuide(int p_id) {
    // Without a loaded account there is nowhere to record the step, so it is not reported either
    // and can still be reported later.
    if (!LocalSaveMgr::accountDat) return;
    std::vector<int>& done = LocalSaveMgr::accountDat->finishedTeach;
    if (std::find(done.begin(), done.end(), p_id) != done.end()) return;
    // The id goes into the loaded account in memory; this function does not write the save itself.
    done.push_back(p_id);
    EventLog::Analytics().Write("guide", {{"profileId", Profile()["profileId"]}, {"name", GuideName(p_id)}});
}
