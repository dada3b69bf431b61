#include "net/NetworkSendMgr.h"

#include <nlohmann/json.hpp>

#include "core/AccountSave.h"
#include "core/Global.h"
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

// A JSON number, or a string of digits, as an int.
int IntOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<int>();
    return std::stoi(value.get<std::string>());
}

}  // namespace

float NetworkSendMgr::Now() { return static_cast<float>(Time::unscaledTime); }

void NetworkSendMgr::Awake() {
    Singleton::Awake();
    TamberNetWork* hub = TamberNetWork::Instance();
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
    msg->Data = AccountSave(true).ToCompressDat();
    msg->Tourist = p_tourist;
    Send(msg);
}

void NetworkSendMgr::DeleteAccount() {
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

std::optional<ServerInfo> NetworkSendMgr::ParseServerList(const std::string& p_text) {
    try {
        nlohmann::json list = nlohmann::json::parse(p_text);
        const nlohmann::json& server = list.at("serverGroupList").at(0).at("serverList").at(0);
        ServerInfo info;
        info.id = IntOf(server.at("id"));
        info.ip = server.at("ip").get<std::string>();
        info.port = IntOf(server.at("port"));
        return info;
    } catch (const std::exception& e) {
        Log::Error(Str("The server list names no game server: ", e.what()));
        return std::nullopt;
    }
}

bool NetworkSendMgr::OnServerList(const std::string& p_text) {
    std::optional<ServerInfo> server = ParseServerList(p_text);
    if (!server) return false;
    _currentServer = server;
    ConnectGameServer();
    return true;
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
    if (_isHandlingNetDrop) return;
    _isHandlingNetDrop = true;
    if (!_reconnectPending) {
        float delay = std::max(_lastReconnectTime + RECONNECT_RETRY_DELAY - Now(), 0.0f);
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
    _reconnectPending = false;
    ReconnectImpl();
}

void NetworkSendMgr::ReconnectImpl() {
    _isReconnectAutoLogin = NetworkHooks::AccountDat() != nullptr;
    Log::Info(Str("Reconnect (auto login ", _isReconnectAutoLogin, ", attempt ", _reconnectCount, ") at ",
                  Time::realtimeSinceStartup));
    _lastReconnectTime = Now();
    Connect();
}

void NetworkSendMgr::ReGameStart() {
    ShowLoadTag();
    if (_reLoginToken == 0)
        _reLoginToken = NetworkInfoMgr::Instance()->PlayerBaseInfoCallback.Add(
            [this](const ResPlayerBaseInfoMessage& m) { ReLoginCallback(m); });
    AccountIdPassword last = NetworkHooks::LastLoginAccount();
    LoginAccount(last.account, last.GetPassword());
}

void NetworkSendMgr::ReLoginCallback(const ResPlayerBaseInfoMessage& p_msg) {
    HideLoadTag();
    NetworkInfoMgr::Instance()->PlayerBaseInfoCallback.Remove(_reLoginToken);
    _reLoginToken = 0;
    if (NetworkHooks::setServerDat) NetworkHooks::setServerDat(NetworkHooks::LastLoginAccount().account, p_msg.PlayerInfo);
    FinishReconnect();
}

void NetworkSendMgr::FinishReconnect() {
    Log::Info(Str("Reconnect finished (state ", static_cast<int>(_state), ") at ", Time::realtimeSinceStartup));
    _isReconnectAutoLogin = false;
    _reconnectCount = 0;
    TamberNetWork::Instance()->ResendFailedToSendMessage();
}
