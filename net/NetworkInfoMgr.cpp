/*
 * Turns the game server's replies into prompts, clock updates, logouts and callbacks. Start ties
 * one handler to each reply event of the hub, and OnDestroy takes them all back. A login that
 * succeeds shows nothing by itself: the player info that follows is passed on through
 * PlayerBaseInfoCallback. The full-server notice starts a wait in NetworkSendMgr, and an accepted
 * server time ends it.
 */
#include "net/NetworkInfoMgr.h"

#include "core/LocalSaveMgr.h"
#include "core/PromptWords.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "net/NetworkHooks.h"
#include "net/NetworkSendMgr.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"

using namespace NetworkFrame;

namespace {

void HideLoadTag() {
    if (auto* ui = DiruRori::UIMgr::Instance()) ui->HideLoadTag();
}

void PromptWord(int p_word) { NetworkHooks::Prompt(WordStork::GetWord(p_word)); }

}  // namespace

void NetworkInfoMgr::Start() {
    ::Protocol& p = TamberNetWork::Instance()->Protocol();
    Subscribe(p.OnResPlayerBaseInfoMessage, &NetworkInfoMgr::ResPlayerBaseInfo);
    Subscribe(p.OnResServerTimeMessage, &NetworkInfoMgr::ResServerTimeInfo);
    Subscribe(p.OnResSavePlayerMessage, &NetworkInfoMgr::ResSavePlayerInfo);
    Subscribe(p.OnResDeleteAccountMessage, &NetworkInfoMgr::ResDeleteAccountResult);
    Subscribe(p.OnResLoginResultMessage, &NetworkInfoMgr::ResLoginResult);
    Subscribe(p.OnResCreateAccountMessage, &NetworkInfoMgr::ResCreateAccount);
    Subscribe(p.OnResCloseGameMessage, &NetworkInfoMgr::ResCloseGame);
    Subscribe(p.OnResRankListMessage, &NetworkInfoMgr::ResRankListInfo);
}

void NetworkInfoMgr::OnDestroy() {
    Singleton::OnDestroy();
    // The subscriptions hold raw pointers to events inside the hub, so without a hub they must not
    // be touched.
    if (!TamberNetWork::RawInstance()) return;
    _subscriptions.RemoveAll();
}

void NetworkInfoMgr::ResPlayerBaseInfo(Message& msg) {
    // The downcast is unchecked. It holds because Start ties this handler to the event of this
    // message class; a new pairing must keep the two matched.
    auto& m = static_cast<ResPlayerBaseInfoMessage&>(msg);
    Log::Info(Str("玩家信息 (", m.PlayerInfo.size(), " bytes)"));  // the save text stays out of the log
    PlayerBaseInfoCallback.Invoke(m);
}

void NetworkInfoMgr::ResSavePlayerInfo(Message& msg) {
    Log::Info(Str("保存信息结束", static_cast<ResSavePlayerResultMessage&>(msg).Result));
}

std::string NetworkInfoMgr::AccountAbnormalText() {
    const std::string account = NetworkHooks::LastLoginAccount().account;
    // Without a remembered login there is no name to fill in, so a wording without one is used.
    if (account.empty()) return WordStork::GetWord(PromptWords::accountAbnormalUnnamed);
    return WordStork::Format(WordStork::GetWord(PromptWords::accountAbnormal), account);
}

void NetworkInfoMgr::ResLoginResult(Message& msg) {
    int result = static_cast<ResLoginResultMessage&>(msg).Result;
    Log::Info(Str("登录信息", result));
    if (result == 0) return;  // the loading tag stays up until the player base info
    HideLoadTag();
    switch (result) {
        case 1: PromptWord(PromptWords::loginFailed); break;
        case -1: PromptWord(PromptWords::accountUnknown); break;
        case -2: PromptWord(PromptWords::passwordWrong); break;
        case -3: PromptWord(PromptWords::badRequest); break;
        case -4: NetworkHooks::Prompt(AccountAbnormalText()); break;
        // An unlisted code leaves only the log line; the loading tag is already down.
        default: break;
    }
}

void NetworkInfoMgr::ResCloseGame(Message& msg) {
    int type = static_cast<ResCloseGameServerMessage&>(msg).Type;
    Log::Info(Str("下线通知", type));
    switch (type) {
        case 0: NetworkHooks::Logout(); break;
        case 1:
            PromptWord(PromptWords::otherDevice);
            NetworkHooks::Logout();
            break;
        case 2:
            NetworkHooks::Prompt(AccountAbnormalText());
            NetworkHooks::Logout();
            break;
        case 3: Application::Quit(); break;
        // A full server does not log the player out: the account stays loaded and only the next
        // connection attempt is put off.
        case ResCloseGameServerMessage::kServerFull: NetworkSendMgr::Instance()->OnServerFull(); break;
        default: break;
    }
}

void NetworkInfoMgr::ResCreateAccount(Message& msg) {
    auto& m = static_cast<ResCreateAccountMessage&>(msg);
    Log::Info("注册信息" + m.Account);
    // Runs for failures too, so subscribers must look at Result themselves.
    RegisterCompleteCallback.Invoke(m);
    if (m.Result == -3) PromptWord(PromptWords::badRequest);
    else if (m.Result == -1) PromptWord(PromptWords::accountTaken);
}

void NetworkInfoMgr::ResDeleteAccountResult(Message& msg) {
    HideLoadTag();
    int result = static_cast<ResDeleteAccountMessage&>(msg).Result;
    Log::Info(Str("删除信息", result));
    // A refused deletion keeps the remembered login and the session; only the loading tag goes.
    if (result != 0) return;
    // DeleteAccount named the login of this same channel, so this is the entry to forget. It is
    // erased before GlobalSave, so that the written save no longer holds it.
    LocalSaveMgr::globalDat.loginAccountList.erase(LocalSaveMgr::globalDat.lastLoginChannel);
    LocalSaveMgr::GlobalSave();
    NetworkHooks::Logout();
}

void NetworkInfoMgr::ResServerTimeInfo(Message& msg) {
    int64_t ms = static_cast<ResServerTimeMessage&>(msg).Time;
    // Starting at 08:00 gives the wall clock of UTC+8 for a count from the Unix epoch: 0 ms reads
    // as 08:00 on 1 January 1970, and 3,600,000 ms as 09:00.
    static const DateTime base = DateTime::From(1970, 1, 1, 8, 0, 0, DateTime::Kind::Unspecified);
    // The clock holds dates up to the end of the year 9999: a reply past it (or before 1970) would
    // overflow the ticks, and is not taken.
    static const int64_t latest =
        (DateTime::From(9999, 12, 31, 23, 59, 59, DateTime::Kind::Unspecified).Ticks() - base.Ticks()) /
        DateTime::TicksPerMillisecond;
    if (ms < 0 || ms > latest) {
        Log::Warning(Str("server time ", ms, " ms is out of the clock's range; not taken"));
        return;
    }
    ServerMgr::server_time = base.AddTicks(ms * DateTime::TicksPerMillisecond);
    // Only a time that was accepted ends the full-server wait; one out of range has already
    // returned above.
    if (NetworkSendMgr* send = NetworkSendMgr::RawInstance()) send->ServerAnswered();
    Log::Info(Str(ms, "服务器时间：", ServerMgr::server_time.ToIso()));
    // Runs after the clock is set, so the check can work with the new time.
    if (NetworkHooks::offlineTicketCheck) NetworkHooks::offlineTicketCheck();
}

void NetworkInfoMgr::ResRankListInfo(Message& msg) {
    HideLoadTag();
    auto& m = static_cast<ResRankListMessage&>(msg);
    Log::Info(Str(m.MyRank, "_排行榜：", m.GetRankList().size()));
    RankListCallback.Invoke(m);
}
