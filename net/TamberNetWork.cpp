/*
 * Drives one server connection from a timer on the main thread and passes messages both ways.
 * Frames come in on a pool thread through ReceiveProtocol and are dispatched by Tick, which then
 * compares the connection's state with its own flags to announce a connect or a drop. Sends are
 * checked against that state and against the lock, which lets one registered request at a time
 * wait for its reply. Messages caught by a drop go to a bounded queue that the owner resends or
 * clears.
 */
#include "net/TamberNetWork.h"

#include "core/NetworkFrame/TimerEventMgr.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "net/NetSettings.h"

using namespace NetworkFrame;

const char* LockMsgStatusName(LockMsgStatus status) {
    switch (status) {
        case LockMsgStatus::Unlock: return "Unlock";
        case LockMsgStatus::Lock: return "Lock";
        case LockMsgStatus::TimeOut: return "TimeOut";
    }
    return "Unknown";
}

float TamberNetWork::Now() { return static_cast<float>(Time::unscaledTime); }

void TamberNetWork::Awake() {
    Singleton::Awake();
    _protocol = std::make_unique<::Protocol>();
    _tcpConnection = std::make_unique<TcpConnect>();
    _tcpConnection->SetEncryptionKey({encryptionKey.begin(), encryptionKey.end()});
    _tcpConnection->SetCheckWord(NetSettings::Get().checkWord);
    _tcpConnection->SetReceiveMsgEvent([this](ByteStream& s) { ReceiveProtocol(s); });
    _protocol->OnReceiveMsgEvent = [this](Message& m) { OnReceiveMsg(m); };
    _timer = TimerEventMgr::Instance()->Add(0.0f, [this] { Tick(); }, 0, PROTOCAL_PROCESS_INTERVAL,
                                            TimeType::Unscaled);
    InitLockMsg();
}

void TamberNetWork::OnDestroy() {
    // Detached first: the setter takes the lock held during a delivery, so once it returns no pool
    // thread is delivering into this object.
    _tcpConnection->SetReceiveMsgEvent(nullptr);
    _protocol->OnReceiveMsgEvent = nullptr;
    if (TimerEventMgr* timers = TimerEventMgr::RawInstance()) timers->Cancel(_timer);
    _tcpConnection.reset();  // joins the pool threads before the rest goes
    Singleton::OnDestroy();
}

void TamberNetWork::InitLockMsg() {
    RegistLockMsg(NetworkFrame::ReqLoginMessage::kId, NetworkFrame::ReqLoginMessage::kName, LOCK_TIME,
                  ResLoginResultMessage::kId, ResLoginResultMessage::kName);
}

void TamberNetWork::RegistLockMsg(int msgType, const std::string& msgName, float lockTime, int resMsgType,
                                  const std::string& resMsgName) {
    if (_lockMsgDic.contains(msgType)) {
        Log::Warning(Str("Lock msg ", msgName, " already exist!"));
        return;
    }
    _lockMsgDic.emplace(msgType, LockMsgInfo(msgType, msgName, lockTime, resMsgType, resMsgName));
}

const LockMsgInfo* TamberNetWork::GetLockMsgInfo(int msgType) const {
    auto it = _lockMsgDic.find(msgType);
    return it == _lockMsgDic.end() ? nullptr : &it->second;
}

void TamberNetWork::SetLockStatus(LockMsgStatus status) {
    if (status == _curLockStatus) return;
    _curLockStatus = status;
    Log::Info(Str("~~~Message ", _curLockMsgInfo ? _curLockMsgInfo->MsgName() : std::string(),
                  " lock state changed ", LockMsgStatusName(status), ", ", Time::realtimeSinceStartup, "!~~~"));
    OnLockMsgStatusChangeEvent.Invoke(status);
}

// The message and its deadline are stored before the status changes, because the change logs the
// name and runs handlers that may read them.
void TamberNetWork::SetLockStatus(const LockMsgInfo& msgInfo) {
    _curLockMsgInfo = msgInfo;
    _lockMsgOverTime = Now() + msgInfo.LockTime();
    SetLockStatus(LockMsgStatus::Lock);
}

// Leaves the lock in force with the given status and forgets it.
void TamberNetWork::EndLock(LockMsgStatus status) {
    SetLockStatus(status);
    _curLockMsgInfo.reset();
}

void TamberNetWork::Tick() {
    CheckLockMsgTimeout();
    _protocol->ProcessProtocol(false);
    switch (CurNetState()) {
        case NetState::Connected:
            // Announced once per connection: the flag is cleared only by StartNetWork and
            // StopNetWork.
            if (!_isConnected) {
                _isConnected = true;
                _isNetDroped = false;
                OnConnectedEvent.Invoke();
            }
            CheckTcpConnection();
            break;
        // Fires on each tick while the state stays Droped; stopping a running network ends that by
        // closing the connection.
        case NetState::Droped: OnNetDroped(); break;
        default: break;
    }
}

void TamberNetWork::CheckLockMsgTimeout() {
    // A 10 s lock taken at 100 ends on the first tick at 110 or later.
    if (_curLockStatus != LockMsgStatus::Lock || Now() < _lockMsgOverTime || !_curLockMsgInfo) return;
    // A copy, because a handler may stop the network, which resets _curLockMsgInfo while the
    // details are still needed for the log.
    LockMsgInfo info = *_curLockMsgInfo;
    OnLockMsgTimeOutEvent.Invoke(info);
    Log::Warning(Str("Send msg ", info.MsgName(), "<-->", info.ResMsgName(), " timeout!"));
    EndLock(LockMsgStatus::TimeOut);
}

// A nonzero _keepAliveSendTime means a probe is out. With the default 10 and 5 seconds and the
// last message at 50, a probe leaves on the first tick after 60; if nothing has arrived more than
// 5 seconds after it, the connection is told of the time-out. Any message counts as an answer, not
// just the reply to the probe.
void TamberNetWork::CheckTcpConnection() {
    float now = Now();
    bool received = _isNewMsgReceived.load() != 0;
    if (received) _lastReceivedTime = now;
    if (_keepAliveSendTime != 0.0f) {
        if (received) {
            _keepAliveSendTime = 0.0f;
            _isNewMsgReceived.exchange(0);
        } else if (now - _keepAliveSendTime > keepAliveWait) {
            _tcpConnection->TcpKeepAliveTimeout();
            _keepAliveSendTime = 0.0f;
        }
        return;
    }
    if (now - _lastReceivedTime > keepAliveIdle) {
        _keepAliveSendTime = now;
        SendMessage(_reqKeepAliveMsg, false);
        Log::Info(Str("Send keep alive msg: ", now));
    }
    // Cleared only if this tick saw it, so a message that arrives after a load that found nothing
    // is kept for the next tick.
    if (received) _isNewMsgReceived.exchange(0);
}

void TamberNetWork::SendMessage(std::shared_ptr<Message> msg, bool enableEncryption) {
    NetState state = CurNetState();
    if (state == NetState::Droped) {
        AddFailedToSendMessage(std::move(msg));
        AnnounceDropAfterSend();
        return;
    }
    // Still set between a drop and the next announced connect, so messages sent while reconnecting
    // are queued rather than lost.
    if (_isNetDroped) {
        AddFailedToSendMessage(std::move(msg));
        return;
    }
    if (state != NetState::Connected) {
        Log::Warning(Str("Send message ", msg->ClassName(), " failed, tcp not connected!"));
        return;
    }
    if (const LockMsgInfo* lock = GetLockMsgInfo(msg->GetId())) {
        // Only registered messages are held back; a second one during a lock is discarded, not
        // queued, while unregistered ones pass.
        if (_curLockStatus == LockMsgStatus::Lock) {
            Log::Warning(Str("Network is in lock mode ", _curLockMsgInfo ? _curLockMsgInfo->MsgName() : std::string(),
                             ", skip msg ", msg->ClassName(), "."));
            return;
        }
        SetLockStatus(*lock);
    }
    _tcpConnection->SendMessage(*msg, enableEncryption);
    if (CurNetState() == NetState::Droped) {
        AddFailedToSendMessage(std::move(msg));
        AnnounceDropAfterSend();
    }
}

// The drop's handlers stop the network, and stopping dispatches every queued server message: run
// inside the send, they would run the game's message handlers inside whatever code was sending.
// So the drop counts as known at once (later sends queue quietly) and is announced next frame.
void TamberNetWork::AnnounceDropAfterSend() {
    _isNetDroped = true;
    if (!IsInvoking(kAnnounceDrop)) Invoke(kAnnounceDrop, 0.0f, [this] { OnNetDroped(); });
}

void TamberNetWork::AddFailedToSendMessage(std::shared_ptr<Message> msg) {
    Log::Warning(Str("Failed to send msg ", msg->ClassName(), ", invalid network state: ",
                     NetStateName(CurNetState()), "."));
    // Making room before the push keeps the queue within its limit; the oldest message is the one
    // lost.
    if (_failedToSendMessageList.size() >= static_cast<size_t>(NetDefine::MAX_FAILED_TO_SEND_MESSAGES)) {
        Log::Warning(Str("Failed-to-send queue full (", NetDefine::MAX_FAILED_TO_SEND_MESSAGES,
                         "), dropping the oldest: ", _failedToSendMessageList.front()->ClassName(), "."));
        _failedToSendMessageList.pop_front();
    }
    _failedToSendMessageList.push_back(std::move(msg));
}

void TamberNetWork::OnNetDroped(std::shared_ptr<Message> failedToSendMsg) {
    AddFailedToSendMessage(std::move(failedToSendMsg));
    OnNetDroped();
}

void TamberNetWork::OnNetDroped() {
    _isNetDroped = true;
    Log::Warning(Str("Net droped, failed to send message count ", _failedToSendMessageList.size()));
    OnNetDropedEvent.Invoke(!_failedToSendMessageList.empty());
}

// Call it once connected: the queue is emptied first, and TcpConnect discards messages in any
// other state. These sends skip the hub's own SendMessage, so they take no lock.
void TamberNetWork::ResendFailedToSendMessage() {
    if (_failedToSendMessageList.empty()) return;
    Log::Info(Str("Resend failed to send message!: ", Now(), " "));
    auto queued = std::move(_failedToSendMessageList);
    _failedToSendMessageList.clear();
    for (auto& msg : queued) _tcpConnection->SendMessage(*msg, false);
}

void TamberNetWork::ClearFailedToSendMessage() {
    if (_failedToSendMessageList.empty()) return;
    Log::Info(Str("Clear failed to send message!: ", Now()));
    _failedToSendMessageList.clear();
}

void TamberNetWork::StartNetWork() {
    if (_isRunning) return;
    _isRunning = true;
    _isConnected = false;
    _tcpConnection->SetIpAddress(_ipAddress, _port);
    _tcpConnection->StartConnect();
    _receivedMsgCount = 0;
    _keepAliveSendTime = 0.0f;
    _isNewMsgReceived.exchange(0);
    // Idle time counts from the start; with an older time the first connected tick could send a
    // probe at once.
    _lastReceivedTime = Now();
}

void TamberNetWork::StopNetWork() {
    if (!_isRunning) return;
    _isRunning = false;
    _isConnected = false;
    _tcpConnection->CloseConnect();
    _protocol->Clear();
    // Checked after Clear, since a reply still in the queue may have released the lock. A lock
    // that is left is reported as timed out and then released.
    if (_curLockStatus != LockMsgStatus::Lock || !_curLockMsgInfo) return;
    OnLockMsgTimeOutEvent.Invoke(*_curLockMsgInfo);
    EndLock(LockMsgStatus::Unlock);
}

void TamberNetWork::OnReceiveMsg(Message& msg) {
    _isNewMsgReceived.exchange(1);
    if (!_protocol->IsInsignificantProtocol(msg.GetId())) ++_receivedMsgCount;
    // Only the message id is compared, so the first message of the expected type ends the lock.
    if (_curLockStatus == LockMsgStatus::Lock && _curLockMsgInfo && msg.GetId() == _curLockMsgInfo->ResMsgType())
        EndLock(LockMsgStatus::Unlock);
}

// Runs on a pool thread, hence the atomic flag. msgStream is made over storage the connection
// reuses for the next frame, so treat it as good only during this call.
void TamberNetWork::ReceiveProtocol(ByteStream& msgStream) {
    _isNewMsgReceived.exchange(1);
    _protocol->ReceiveProtocol(msgStream);
}
