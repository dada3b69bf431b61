/*
 * Turns received frames into typed messages and hands them to their events across two threads.
 * ReceiveProtocol looks the id up in the registry, decodes the body and queues the result;
 * ProcessProtocol later takes the queue over and dispatches it in arrival order. The registry is
 * guarded by _locker and the shared queue by _protocolListLock, and neither is held while the
 * other is taken or while a handler runs. _tempProtocolList has no lock, because only the
 * dispatching side touches it.
 */
#include "net/Protocol.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/NetDefine.h"
#include "net/RankMessages.h"
#include "net/SaveMessages.h"
#include "net/SerializeUtils.h"
#include "net/WireError.h"

using namespace NetworkFrame;

Protocol::Protocol() {
    Regist();
    _insignificantProtocolList.push_back(ResKeepAliveMessage::kId);
}

void Protocol::Regist() {
    Regist<ResKeepAliveMessage>(OnResKeepAliveMessage);
    Regist<ResLoginResultMessage>(OnResLoginResultMessage);
    Regist<ResServerTimeMessage>(OnResServerTimeMessage);
    Regist<ResDeleteAccountMessage>(OnResDeleteAccountMessage);
    Regist<ResCreateAccountMessage>(OnResCreateAccountMessage);
    Regist<ResCloseGameServerMessage>(OnResCloseGameMessage);
    Regist<ResPlayerBaseInfoMessage>(OnResPlayerBaseInfoMessage);
    Regist<ResSavePlayerResultMessage>(OnResSavePlayerMessage);
    Regist<ResRankListMessage>(OnResRankListMessage);
    PVPRegist();
}

void Protocol::PVPRegist() {
    Regist<ResMatchingResultMessage>(OnResMatchingResultMessage);
    Regist<ResMatchingDataMessage>(OnResMatchingDataMessage);
    Regist<ResCancelMatchingMessage>(OnResCancelMatchingMessage);
    Regist<ResStartMiniGameScoreMessage>(OnResStartMiniGameScoreMessage);
    Regist<ResStartMiniGameFirstPlayerMessage>(OnResStartMiniGameFirstPlayerMessage);
    Regist<ResStartMiniGameReadyMessage>(OnResStartMiniGameReadyMessage);
    Regist<ResOpponentDoAtkMessage>(OnResOpponentDoAtkMessage);
    Regist<ResOpponentHpMessage>(OnResOpponentHpMessage);
    Regist<ResNextRoundMessage>(OnResNextRoundMessage);
    Regist<ResOpponentAtkEndMessage>(OnResOpponentAtkEndMessage);
    Regist<ResQuitArenaMessage>(OnResQuitArenaMessage);
    Regist<ResStartMatchingAiMessage>(OnResStartMatchingAiMessage);
}

void Protocol::Regist(int id, MessageFactory msgType, MessageEvent& msgEvent) {
    std::lock_guard lock(_locker);
    if (_protocolDictionary.contains(id)) {
        Log::Warning(Str("Duplicate regist id ", id));
        return;
    }
    // Only the event's address is stored, so the event must live as long as this entry; those
    // registered here are members of the same object.
    _protocolDictionary[id] = {std::move(msgType), &msgEvent};
}

// Returns a copy, so the caller uses the entry after the lock is released. An unknown id gives an
// empty factory and a null event, which callers test for.
Protocol::MessageHandler Protocol::GetMessageHandler(int id) {
    std::lock_guard lock(_locker);
    auto it = _protocolDictionary.find(id);
    if (it == _protocolDictionary.end()) {
        Log::Warning(Str("Protocol ", id, " not regist"));
        return {};
    }
    return it->second;
}

MessageEvent* Protocol::GetMessageEvent(int id) { return GetMessageHandler(id).msgEvent; }

std::unique_ptr<Message> Protocol::GetMessage(int id) {
    MessageHandler handler = GetMessageHandler(id);
    return handler.type ? handler.type() : nullptr;
}

bool Protocol::IsInsignificantProtocol(int id) const {
    return std::find(_insignificantProtocolList.begin(), _insignificantProtocolList.end(), id) !=
           _insignificantProtocolList.end();
}

void Protocol::ReceiveProtocol(ByteStream& msgStream) {
    int id = 0;
    try {
        id = SerializeUtils::ReadInt(msgStream);
    } catch (const WireError&) {
        Log::Error("@@Message mismatch (network thread): frame shorter than its id.");
        return;
    }
    std::unique_ptr<Message> message = GetMessage(id);
    // An unregistered id was already logged by the lookup; the frame is dropped with its body
    // unread.
    if (!message) return;
    try {
        message->Deserialize(msgStream);
    } catch (const WireError&) {
        Log::Error(Str("@@Message mismatch (network thread) ", id, ":", message->ClassName(), "."));
        return;
    }
    // Decoding is finished before the lock is taken, so a long message doesn't hold up the main
    // thread.
    std::lock_guard lock(_protocolListLock);
    if (_pendingCount >= static_cast<size_t>(NetDefine::MAX_PENDING_MESSAGES)) {
        // Only the first drop of a run logs here; the total goes on counting in _droppedCount,
        // which is never reset.
        if (_droppedInRun++ == 0)
            Log::Warning(Str("Message queue full (", NetDefine::MAX_PENDING_MESSAGES, " waiting), dropping ",
                             message->ClassName(), " and what follows until it has room."));
        ++_droppedCount;
        return;
    }
    if (_droppedInRun > 0) {
        Log::Warning(Str("Message queue has room again, ", _droppedInRun, " messages were dropped."));
        _droppedInRun = 0;
    }
    ++_pendingCount;
    _protocolList.push_back(std::move(message));
}

size_t Protocol::PendingCount() {
    std::lock_guard lock(_protocolListLock);
    return _pendingCount;
}

int Protocol::DroppedCount() {
    std::lock_guard lock(_protocolListLock);
    return _droppedCount;
}

void Protocol::ProcessProtocol(bool processAll) {
    {
        std::lock_guard lock(_protocolListLock);
        // Appending behind what an earlier tick left over keeps arrival order.
        for (auto& m : _protocolList) _tempProtocolList.push_back(std::move(m));
        _protocolList.clear();
    }
    size_t n = _tempProtocolList.size();
    if (!processAll) n = std::min(n, static_cast<size_t>(PROCESS_NUM_PERFRAME));
    // With 45 messages waiting, successive ticks dispatch 20, 20 and 5. The empty test matters
    // because a handler may call Clear, which drains this same deque inside the loop.
    for (size_t i = 0; i < n && !_tempProtocolList.empty(); ++i) {
        std::unique_ptr<Message> message = std::move(_tempProtocolList.front());
        _tempProtocolList.pop_front();
        {
            std::lock_guard lock(_protocolListLock);
            // The count drops here and not when the lists are swapped over, so messages left in
            // _tempProtocolList still count towards the limit.
            --_pendingCount;
        }
        ProcessProtocol(*message);
    }
}

void Protocol::ProcessProtocol(Message& message) {
    if (OnReceiveMsgEvent) OnReceiveMsgEvent(message);
    // The event is looked up first and dispatched after the registry lock is released, so a
    // handler may use the registry itself.
    if (MessageEvent* event = GetMessageEvent(message.GetId())) event->Dispatch(message);
}
