#pragma once
#include <optional>
#include <string>

#include "core/NetworkFrame/Singleton.h"
#include "net/SaveMessages.h"
#include "net/ServerInfo.h"

enum class LoginState : int {
    None = 0,
    Disconnect = 1,
    Logout = 2,
    Connecting = 3,
    Connected = 4,
    Logining = 5,
    LoginSuccessNoPlayer = 6,
    CreatingPlayer = 7,
    LoginSuccess = 8,
    GameStart = 9,
};

// The game's link with its server: finds the server in the server list, connects, asks for the
// server time, reconnects after every drop (at least RECONNECT_RETRY_DELAY apart, logging in again
// when an account is loaded) and sends every account request.
class NetworkSendMgr : public NetworkFrame::Singleton<NetworkSendMgr> {
public:
    static constexpr float RECONNECT_RETRY_DELAY = 2.0f;

    const std::optional<ServerInfo>& currentServer() const { return _currentServer; }
    LoginState State() const { return _state; }
    bool IsReconnectAutoLogin() const { return _isReconnectAutoLogin; }
    bool IsReconnecting() const { return _reconnectCount > 0; }
    int ReconnectCount() const { return _reconnectCount; }
    float LastReconnectTime() const { return _lastReconnectTime; }

    void GetServerTime();
    void LoginAccount(const std::string& p_accountId, const std::string& p_password);
    void CreateAccount(const std::string& p_accountId, const std::string& p_password, int p_tourist);
    void DeleteAccount();
    void SavePlayerData();
    void ReqRankList(int p_rankType);

    // Whether fetching the server list shows the loading tag: the title waits on it; a level or a
    // screen opened straight away plays on while the list is fetched.
    static inline bool serverListTag = true;
    void GetServerList();
    // Reads the server list text and connects to its first server; false when the text has none.
    bool OnServerList(const std::string& p_text);
    void ConnectGameServer();
    void Connect();
    void Disconnect();
    void OnConnectedGameServer();
    void OnNetDroped(bool hasFailedToSendMessage);

    // The first server of the first group of a server list, or none when the text has none.
    static std::optional<ServerInfo> ParseServerList(const std::string& p_text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine StartRoutine();
    void ReconnectImpl();
    Routine ReconnectAfter(float delay);
    void ReGameStart();
    void ReLoginCallback(const NetworkFrame::ResPlayerBaseInfoMessage& p_msg);
    void FinishReconnect();
    static float Now();

    int _reconnectCount = 0;
    float _lastReconnectTime = 0.0f;
    // A reconnect attempt is scheduled and has not started yet.
    bool _reconnectPending = false;
    bool _isReconnectAutoLogin = false;
    bool _isHandlingNetDrop = false;
    LoginState _state = LoginState::None;
    std::optional<ServerInfo> _currentServer;
    int _connectedToken = 0;
    int _dropedToken = 0;
    int _reLoginToken = 0;
};
