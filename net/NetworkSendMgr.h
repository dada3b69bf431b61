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
    // A server list that names no usable server is fetched again, first after kListRetryFirst
    // real seconds and twice as long each time after, up to kListRetryMost.
    static constexpr float kListRetryFirst = 1.0f;
    static constexpr float kListRetryMost = 30.0f;
    // A full server is tried again after kFullRetryFirst real seconds, twice as long each time it
    // is still full, up to kFullRetryMost.
    static constexpr float kFullRetryFirst = 4.0f;
    static constexpr float kFullRetryMost = 60.0f;
    static constexpr int kServerFullWord = 10210;
    static constexpr int kListUnreadableWord = 10211;
    static constexpr int kListEmptyWord = 10212;
    static constexpr int kListBadPortWord = 10213;

    // Why the game is waiting on the server, when it knows: each comes with the next try.
    enum class WaitReason { None, ListUnreadable, ListEmpty, ListBadPort, ServerFull };
    WaitReason Waiting() const { return _waitReason; }
    // The line that says why the game waits and when it tries next; empty without a known reason.
    std::string WaitText() const;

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
    // Reads the server list text and connects to its first server; false when the text names no
    // usable server, and the list is fetched again later.
    bool OnServerList(const std::string& p_text);
    // The server refused the link because it is full: the next tries back off and the player is
    // told once.
    void OnServerFull();
    // The server answered on the link (its clock): a full server has room again.
    void ServerAnswered();
    void ConnectGameServer();
    void Connect();
    void Disconnect();
    void OnConnectedGameServer();
    void OnNetDroped(bool hasFailedToSendMessage);

    // The first server of the first group of a server list, or none when the text has none.
    static std::optional<ServerInfo> ParseServerList(const std::string& p_text);
    // The same, saying what is wrong with a list that names no usable server (None when it does).
    static WaitReason ReadServerList(const std::string& p_text, ServerInfo& p_server);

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
    Routine FetchListAfter(float delay);
    static float Now();

    WaitReason _waitReason = WaitReason::None;
    float _nextTryAt = 0.0f;  // unscaled time of the next try, for the wait line
    float _listRetryDelay = 0.0f;
    float _fullRetryDelay = 0.0f;
    float _holdUntil = 0.0f;  // no reconnect before this unscaled time (a full server)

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
