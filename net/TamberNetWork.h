/*
 * Gives the game one object to open, watch and use its server connection. The address and port
 * must be set before StartNetWork, which hands them to the connection; the events then report
 * connects, drops and lock changes. The received flag is atomic because a pool thread sets it; the
 * other plain state here has no lock and belongs to the main thread.
 */
#pragma once
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/NetworkFrame/Singleton.h"
#include "core/NetworkFrame/TimerHandle.h"
#include "net/AccountMessages.h"
#include "net/LockMsgInfo.h"
#include "net/NetSettings.h"
#include "net/Protocol.h"
#include "net/TcpConnect.h"

// The network hub: owns the connection and the message registry, ticks every 0.2 s of real time
// on the main thread (lock time-outs, dispatch, connected and dropped announcements, keep-alive)
// and is the one way out for every message the client sends.
class TamberNetWork : public NetworkFrame::Singleton<TamberNetWork> {
public:
    static constexpr float PROTOCAL_PROCESS_INTERVAL = 0.2f;
    static constexpr float LOCK_TIME = 10.0f;

    Event<> OnConnectedEvent;
    // The argument is true when failed messages are waiting to be resent or cleared.
    Event<bool> OnNetDropedEvent;
    Event<LockMsgStatus> OnLockMsgStatusChangeEvent;
    Event<const LockMsgInfo&> OnLockMsgTimeOutEvent;

    // Settings of the hub's object.
    float keepAliveIdle = 10.0f;
    // Seconds allowed for an answer to the probe; with 10 idle seconds before it, a silent link is
    // given up a little after 15.
    float keepAliveWait = 5.0f;
    // Read once in Awake; a later change does not reach the connection.
    std::string encryptionKey = NetSettings::Get().encryptionKey;

    ::Protocol& Protocol() { return *_protocol; }
    // Valid only between Awake and OnDestroy, which create and destroy the connection.
    TcpConnect& TcpConnection() { return *_tcpConnection; }
    const std::string& IPAddress() const { return _ipAddress; }
    void SetIPAddress(std::string ip) { _ipAddress = std::move(ip); }
    int Port() const { return _port; }
    void SetPort(int port) { _port = port; }
    // Also answers before Awake and after OnDestroy, when there is no connection.
    NetState CurNetState() const { return _tcpConnection ? _tcpConnection->CurNetState() : NetState::Disconnected; }
    LockMsgStatus LockStatus() const { return _curLockStatus; }
    const std::optional<LockMsgInfo>& CurLockMsgInfo() const { return _curLockMsgInfo; }
    bool IsNewMsgReceived() const { return _isNewMsgReceived.load() != 0; }
    int ReceivedMessageCount() const { return _receivedMsgCount; }
    int FailedToSendMessageCount() const { return static_cast<int>(_failedToSendMessageList.size()); }
    bool IsRunning() const { return _isRunning; }

    void StartNetWork();
    void StopNetWork();
    void SendMessage(std::shared_ptr<Message> msg, bool enableEncryption);
    void ResendFailedToSendMessage();
    void ClearFailedToSendMessage();
    void AddFailedToSendMessage(std::shared_ptr<Message> msg);
    void OnNetDroped();
    void OnNetDroped(std::shared_ptr<Message> failedToSendMsg);

    void RegistLockMsg(int msgType, const std::string& msgName, float lockTime, int resMsgType,
                       const std::string& resMsgName);
    const LockMsgInfo* GetLockMsgInfo(int msgType) const;
    void Tick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLockStatus(LockMsgStatus status);
    void SetLockStatus(const LockMsgInfo& msgInfo);
    void InitLockMsg();
    void CheckLockMsgTimeout();
    void CheckTcpConnection();
    void ReceiveProtocol(ByteStream& msgStream);
    void OnReceiveMsg(Message& msg);
    void EndLock(LockMsgStatus status);
    void AnnounceDropAfterSend();
    static float Now();

    static inline const std::string kAnnounceDrop = "OnNetDroped";

    std::string _ipAddress;
    int _port = 0;
    std::unique_ptr<TcpConnect> _tcpConnection;
    std::unique_ptr<::Protocol> _protocol;
    NetworkFrame::TimerHandle _timer;
    bool _isRunning = false;
    bool _isConnected = false;
    // Set at a drop and cleared when Tick announces the next connect, not by StartNetWork.
    bool _isNetDroped = false;
    // Oldest first, capped at MAX_FAILED_TO_SEND_MESSAGES.
    std::deque<std::shared_ptr<Message>> _failedToSendMessageList;
    int _receivedMsgCount = 0;
    std::atomic<int> _isNewMsgReceived{0};
    float _lastReceivedTime = 0.0f;
    // Time the outstanding probe was sent; 0 when none is out.
    float _keepAliveSendTime = 0.0f;
    std::shared_ptr<ReqKeepAliveMessage> _reqKeepAliveMsg = std::make_shared<ReqKeepAliveMessage>();
    std::map<int, LockMsgInfo> _lockMsgDic;
    // Kept through the status event that ends the lock, then emptied.
    std::optional<LockMsgInfo> _curLockMsgInfo;
    LockMsgStatus _curLockStatus = LockMsgStatus::Unlock;
    // Deadline on the Now() clock; it has a meaning only while the status is Lock.
    float _lockMsgOverTime = 0.0f;
};
