/*
 * Sends the account, save, rank and clock requests and keeps the client connected. At start-up the
 * server list is fetched until it names a usable server, which Connect then targets. When the link
 * drops, OnNetDroped plans one delayed attempt; once connected, it logs in again if an account is
 * loaded, then resends the queued messages. _reconnectCount tells the paths apart: zero is a fresh
 * connection, anything above it a reconnect, until FinishReconnect clears it. A full server
 * stretches the wait until a server time reply arrives.
 */
#include "net/NetworkSendMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/AccountSave.h"
#include "core/Global.h"
#include "core/ServerState.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "net/NetworkHooks.h"
#include "net/NetworkInfoMgr.h"
#include "net/RankMessages.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"

using namespace NetworkFrame;

namespace {

void Send(std::shared_ptr<Message> msg) { TamberNetWork::Instance()->SendMessage(std::move(msg), false); }

void ShowLoadTag() {
    if (auto* ui = DiruRori::UIMgr::Instance()) ui->ShowLoadTag();
}

void HideLoadTag() {
    if (auto* ui = DiruRori::UIMgr::Instance()) ui->HideLoadTag();
}

// A JSON whole number, or a string of digits, as an int; none for anything else.
std::optional<int> IntOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    // Nine digits at most keep stoi within int: 999999999 fits, while ten digits could overflow
    // and throw. Signs and spaces are refused as well.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// A delay of zero or less means no wait came before and gives first; after that it doubles up to
// most. With 5 and 60 the waits run 5, 10, 20, 40, 60, 60.
float Doubled(float delay, float first, float most) { return delay <= 0 ? first : std::min(delay * 2, most); }

}  // namespace

// Unscaled time, so the retry and hold times keep running while the game's time scale is 0.
float NetworkSendMgr::Now() { return static_cast<float>(Time::unscaledTime); }

void NetworkSendMgr::Awake() {
    Singleton::Awake();
    TamberNetWork* hub = TamberNetWork::Instance();
    // Both lambdas capture this, so the tokens are kept for OnDestroy to remove them before the
    // object goes.
    _connectedToken = hub->OnConnectedEvent.Add([this] { OnConnectedGameServer(); });
    _dropedToken = hub->OnNetDropedEvent.Add([this](bool queued) { OnNetDroped(queued); });
}

void NetworkSendMgr::OnDestroy() {
    Singleton::OnDestroy();
    TamberNetWork* hub = TamberNetWork::RawInstance();
    if (!hub) return;
    hub->OnConnectedEvent.Remove(_connectedToken);
    hub->OnNetDropedEvent.Remove(_dropedToken);
}

void NetworkSendMgr::Start() { StartCoroutine(StartRoutine()); }

Routine NetworkSendMgr::StartRoutine() {
    GetServerList();
    // GetServerList only starts the chain; the connection follows from OnServerList, perhaps after
    // several retries, so the first clock request waits for it here.
    co_await WaitUntil{[] { return TamberNetWork::Instance()->CurNetState() == NetState::Connected; }};
    GetServerTime();
}

void NetworkSendMgr::OnApplicationPause(bool paused) {
    if (!paused && TamberNetWork::Instance()->CurNetState() == NetState::Connected) GetServerTime();
}

// ---- requests

void NetworkSendMgr::GetServerTime() {
    Log::Info("拉取时间");
    Send(std::make_shared<ReqServerTimeMessage>());
}

void NetworkSendMgr::LoginAccount(const std::string& p_accountId, const std::string& p_password) {
    Log::Info("登录账号" + p_accountId);
    auto msg = std::make_shared<ReqLoginMessage>();
    msg->Account = p_accountId;
    msg->Password = p_password;
    msg->ServerId = _currentServer ? _currentServer->id : 0;
    Send(msg);
}

void NetworkSendMgr::CreateAccount(const std::string& p_accountId, const std::string& p_password, int p_tourist) {
    Log::Info("创建账号" + p_accountId);
    auto msg = std::make_shared<ReqCreateAccountMessage>();
    msg->Account = p_accountId;
    msg->Password = p_password;
    msg->Platform = DiruRori::Global::Platform();
    msg->ServerId = _currentServer ? _currentServer->id : 0;
    // The new account starts from a newly built save, not from the account that may be loaded.
    msg->Data = AccountSave(true).ToCompressDat();
    msg->Tourist = p_tourist;
    Send(msg);
}

void NetworkSendMgr::DeleteAccount() {
    // Comes down again in NetworkInfoMgr::ResDeleteAccountResult, whatever the result.
    ShowLoadTag();
    Log::Info("删除账号");
    auto msg = std::make_shared<ReqDeleteAccountMessage>();
    msg->Account = NetworkHooks::LastLoginAccount().account;
    msg->ServerId = _currentServer ? _currentServer->id : 0;
    Send(msg);
}

void NetworkSendMgr::SavePlayerData() {
    Log::Info("保存数据");
    const AccountSave* save = NetworkHooks::AccountDat();
    if (!save) {
        Log::Warning("No account loaded, nothing to upload.");
        return;
    }
    auto msg = std::make_shared<ReqSavePlayerMessage>();
    msg->Data = save->ToCompressDat();
    Send(msg);
}

void NetworkSendMgr::ReqRankList(int p_rankType) {
    ShowLoadTag();
    auto msg = std::make_shared<ReqRankListMessage>();
    msg->RankType = p_rankType;
    Send(msg);
}

// ---- the server list and the connection

void NetworkSendMgr::GetServerList() {
    ServerMgr* http = ServerMgr::Instance();
    if (!http) {
        Log::Error("No ServerMgr in the scene: the server list cannot be fetched.");
        return;
    }
    http->HTTP_ConnectionServer(ServerMgr::address_serverList(), [this](const std::string& text) { OnServerList(text); },
                                serverListTag, true);
}

// Checks the text layer by layer and takes the first server of the first group; further groups and
// servers are ignored. p_server is written only once every check has passed, so a failure leaves
// the caller's value alone. The reason tells an empty list from a wrong shape and from a bad port:
// "7001" as a string is accepted, while 70000 gives ListBadPort.
NetworkSendMgr::WaitReason NetworkSendMgr::ReadServerList(const std::string& p_text, ServerInfo& p_server) {
    if (p_text.find_first_not_of(" \t\r\n") == std::string::npos) return WaitReason::ListEmpty;
    // The last argument turns exceptions off: malformed JSON comes back as a discarded value
    // instead.
    const nlohmann::json list = nlohmann::json::parse(p_text, nullptr, false);
    if (list.is_discarded() || !list.is_object()) return WaitReason::ListUnreadable;
    auto groups = list.find("serverGroupList");
    if (groups == list.end() || !groups->is_array()) return WaitReason::ListUnreadable;
    if (groups->empty()) return WaitReason::ListEmpty;
    const nlohmann::json& group = groups->front();
    auto servers = group.is_object() ? group.find("serverList") : group.end();
    if (!group.is_object() || servers == group.end() || !servers->is_array()) return WaitReason::ListUnreadable;
    if (servers->empty()) return WaitReason::ListEmpty;
    const nlohmann::json& server = servers->front();
    if (!server.is_object() || !server.contains("id") || !server.contains("ip") || !server.contains("port") ||
        !server["ip"].is_string())
        return WaitReason::ListUnreadable;
    std::optional<int> id = IntOf(server["id"]);
    if (!id) return WaitReason::ListUnreadable;
    std::optional<int> port = IntOf(server["port"]);
    if (!port || *port < 1 || *port > 65535) return WaitReason::ListBadPort;
    p_server = ServerInfo{};
    p_server.id = *id;
    p_server.ip = server["ip"].get<std::string>();
    p_server.port = *port;
    return WaitReason::None;
}

// Runs the same checks as OnServerList but drops the reason and plans no retry.
std::optional<ServerInfo> NetworkSendMgr::ParseServerList(const std::string& p_text) {
    ServerInfo info;
    if (ReadServerList(p_text, info) != WaitReason::None) return std::nullopt;
    return info;
}

bool NetworkSendMgr::OnServerList(const std::string& p_text) {
    ServerInfo info;
    const WaitReason problem = ReadServerList(p_text, info);
    if (problem != WaitReason::None) {
        _listRetryDelay = Doubled(_listRetryDelay, kListRetryFirst, kListRetryMost);
        // The reason and the retry time are set before the log line because WaitText reads both.
        _waitReason = problem;
        _nextTryAt = Now() + _listRetryDelay;
        Log::Error(Str("The server list names no usable game server (", WaitText(), ")"));
        StartCoroutine(FetchListAfter(_listRetryDelay));
        return false;
    }
    // Clears the doubling, so a later run of bad lists starts again from the first delay.
    _listRetryDelay = 0;
    _waitReason = WaitReason::None;
    _currentServer = info;
    ConnectGameServer();
    return true;
}

// Follows an unusable list, and its fetch reports to OnServerList again, so the loop goes on until
// a list can be used.
Routine NetworkSendMgr::FetchListAfter(float delay) {
    co_await WaitForSecondsRealtime{delay};
    GetServerList();
}

// Notices in a row double the wait, while another reason in between, or an answer from the server,
// restarts it at the first delay. This only sets the times; the attempt itself comes from the
// reconnect path, which reads _holdUntil.
void NetworkSendMgr::OnServerFull() {
    const bool first = _waitReason != WaitReason::ServerFull;
    _fullRetryDelay = first ? kFullRetryFirst : Doubled(_fullRetryDelay, kFullRetryFirst, kFullRetryMost);
    _waitReason = WaitReason::ServerFull;
    _holdUntil = _nextTryAt = Now() + _fullRetryDelay;
    Log::Warning(Str("The game server is full; next try in ", _fullRetryDelay, " s"));
    // While start-up waits the wait line says so; later, one prompt says it once.
    if (first && !(ServerState::server_time == DateTime::MinValue())) NetworkHooks::Prompt(WaitText());
}

void NetworkSendMgr::ServerAnswered() {
    // Only the full-server reason is dropped, so a problem with the server list keeps its wait
    // text.
    if (_waitReason == WaitReason::ServerFull) _waitReason = WaitReason::None;
    _fullRetryDelay = 0;
    _holdUntil = 0;
}

std::string NetworkSendMgr::WaitText() const {
    int word = 0;
    switch (_waitReason) {
        case WaitReason::None: return "";
        case WaitReason::ListUnreadable: word = kListUnreadableWord; break;
        case WaitReason::ListEmpty: word = kListEmptyWord; break;
        case WaitReason::ListBadPort: word = kListBadPortWord; break;
        case WaitReason::ServerFull: word = kServerFullWord; break;
    }
    // Rounded up and never negative: 2.3 s left shows 3, and a time already past shows 0.
    const int seconds = std::max(0, static_cast<int>(std::ceil(_nextTryAt - Now())));
    return WordStork::Format(WordStork::GetWord(word), seconds);
}

void NetworkSendMgr::ConnectGameServer() {
    if (!_currentServer) {
        Log::Warning("No game server selected!");
        return;
    }
    Connect();
}

void NetworkSendMgr::Connect() {
    TamberNetWork* hub = TamberNetWork::Instance();
    NetState state = hub->CurNetState();
    if (state == NetState::Connecting || state == NetState::Connected) {
        Log::Warning("Is already connected!");
        return;
    }
    if (!_currentServer) {
        Log::Warning("No game server selected!");
        return;
    }
    // A count of zero is a fresh start, so messages left from an earlier link are thrown away. A
    // reconnect has raised the count beforehand and keeps them for FinishReconnect.
    if (_reconnectCount == 0) {
        _isReconnectAutoLogin = false;
        hub->ClearFailedToSendMessage();
    }
    if (state == NetState::Droped) Disconnect();
    hub->SetIPAddress(_currentServer->ip);
    hub->SetPort(_currentServer->port);
    hub->StartNetWork();
    Log::Info(Str("Connect game server: ", Time::realtimeSinceStartup));
    _state = LoginState::Connecting;
}

void NetworkSendMgr::Disconnect() {
    Log::Info(Str("Disconnect game server: ", Time::realtimeSinceStartup));
    _state = LoginState::Disconnect;
    TamberNetWork::Instance()->StopNetWork();
}

void NetworkSendMgr::OnConnectedGameServer() {
    Log::Info(Str("Game server connected: ", Time::realtimeSinceStartup));
    // The clock's request of start-up went out on a link that was lost (a full server closes it,
    // say): each new link asks again until the clock is set.
    if (_reconnectCount > 0 && !_isReconnectAutoLogin && ServerState::server_time == DateTime::MinValue())
        GetServerTime();
    // A reconnect with a loaded account must log in first and finishes in ReLoginCallback; one
    // without an account finishes at once; a first connection has nothing to finish.
    if (_reconnectCount > 0 && _isReconnectAutoLogin) {
        _state = LoginState::Connected;
        ReGameStart();
    } else if (_reconnectCount > 0) {
        FinishReconnect();
        _state = LoginState::Connected;
    } else {
        _state = LoginState::Connected;
    }
}

void NetworkSendMgr::OnNetDroped(bool hasFailedToSendMessage) {
    Disconnect();
    // A drop raised while this one is being handled ends here, so it is counted once.
    if (_isHandlingNetDrop) return;
    _isHandlingNetDrop = true;
    // One attempt is pending at a time: a further drop during the wait neither raises the count
    // nor starts a second coroutine.
    if (!_reconnectPending) {
        // The longest of the rest of the retry delay, the rest of the full-server hold, and zero.
        // With a retry delay of 5, a last attempt at 100 and the time now 102, the wait is 3 s; a
        // hold until 110 makes it 8 s.
        float delay = std::max({_lastReconnectTime + RECONNECT_RETRY_DELAY - Now(), _holdUntil - Now(), 0.0f});
        ++_reconnectCount;
        _reconnectPending = true;
        StartCoroutine(ReconnectAfter(delay));
        Log::Info(Str("Net droped (queued messages: ", hasFailedToSendMessage, "), reconnect in ", delay, " s at ",
                      Now()));
    }
    _isHandlingNetDrop = false;
}

// The wait runs on real time: a paused game (time scale 0) still reconnects.
Routine NetworkSendMgr::ReconnectAfter(float delay) {
    co_await WaitForSecondsRealtime{delay};  // at the earliest next frame, as a delayed call would
    // A full server heard of after the drop holds the attempt back further.
    while (Now() < _holdUntil) co_await WaitForSecondsRealtime{_holdUntil - Now()};
    // Cleared before the attempt, so that a drop during it can plan the next one.
    _reconnectPending = false;
    ReconnectImpl();
}

void NetworkSendMgr::ReconnectImpl() {
    // Decided anew for each attempt, since an account may be loaded or logged out during the wait.
    _isReconnectAutoLogin = NetworkHooks::AccountDat() != nullptr;
    Log::Info(Str("Reconnect (auto login ", _isReconnectAutoLogin, ", attempt ", _reconnectCount, ") at ",
                  Time::realtimeSinceStartup));
    // Set before connecting, because the next drop measures its delay from the start of this
    // attempt.
    _lastReconnectTime = Now();
    Connect();
}

void NetworkSendMgr::ReGameStart() {
    ShowLoadTag();
    // A link lost before the login is answered leaves the subscription in place; the token check
    // keeps the next attempt from adding it twice.
    if (_reLoginToken == 0)
        _reLoginToken = NetworkInfoMgr::Instance()->PlayerBaseInfoCallback.Add(
            [this](const ResPlayerBaseInfoMessage& m) { ReLoginCallback(m); });
    AccountIdPassword last = NetworkHooks::LastLoginAccount();
    LoginAccount(last.account, last.GetPassword());
}

void NetworkSendMgr::ReLoginCallback(const ResPlayerBaseInfoMessage& p_msg) {
    HideLoadTag();
    // The subscription serves one login only. Left in place, it would also run for the player info
    // of an ordinary login; the zero token lets the next reconnect add it again.
    NetworkInfoMgr::Instance()->PlayerBaseInfoCallback.Remove(_reLoginToken);
    _reLoginToken = 0;
    // The server's save is handed over before FinishReconnect sends the queued messages.
    if (NetworkHooks::setServerDat) NetworkHooks::setServerDat(NetworkHooks::LastLoginAccount().account, p_msg.PlayerInfo);
    FinishReconnect();
}

void NetworkSendMgr::FinishReconnect() {
    Log::Info(Str("Reconnect finished (state ", static_cast<int>(_state), ") at ", Time::realtimeSinceStartup));
    _isReconnectAutoLogin = false;
    // From here the link counts as an ordinary one, and a new drop starts again at attempt 1. The
    // queued messages go out last, which after an automatic login means once the server has
    // answered it.
    _reconnectCount = 0;
    TamberNetWork::Instance()->ResendFailedToSendMessage();
}
