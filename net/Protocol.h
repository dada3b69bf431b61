#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "net/ByteStream.h"
#include "net/MessageEvent.h"

// The registry of the server messages the client accepts, the queue between the receive thread and
// the main thread, and the dispatch of at most PROCESS_NUM_PERFRAME messages per tick.
class Protocol {
public:
    static constexpr int PROCESS_NUM_PERFRAME = 20;
    using MessageFactory = std::function<std::unique_ptr<Message>()>;
    struct MessageHandler {
        MessageFactory type;
        MessageEvent* msgEvent = nullptr;
    };

    Protocol();

    // Receive thread: decodes one frame (id and body) and queues its message.
    void ReceiveProtocol(ByteStream& msgStream);
    // Main thread: dispatches queued messages, at most PROCESS_NUM_PERFRAME unless processAll.
    void ProcessProtocol(bool processAll);
    void ProcessProtocol(Message& message);
    void Clear() { ProcessProtocol(true); }

    MessageHandler GetMessageHandler(int id);
    MessageEvent* GetMessageEvent(int id);
    std::unique_ptr<Message> GetMessage(int id);
    bool IsInsignificantProtocol(int id) const;
    // Decoded messages not yet dispatched (main thread).
    size_t PendingCount();
    // Messages dropped because NetDefine::MAX_PENDING_MESSAGES were already waiting.
    int DroppedCount();

    // Raised on the main thread just before each dispatch.
    std::function<void(Message&)> OnReceiveMsgEvent;

    MessageEvent OnResKeepAliveMessage;
    MessageEvent OnResLoginResultMessage;
    MessageEvent OnResServerTimeMessage;
    MessageEvent OnResDeleteAccountMessage;
    MessageEvent OnResCreateAccountMessage;
    MessageEvent OnResCloseGameMessage;
    MessageEvent OnResPlayerBaseInfoMessage;
    MessageEvent OnResSavePlayerMessage;
    MessageEvent OnResRankListMessage;
    MessageEvent OnResMatchingResultMessage;
    MessageEvent OnResMatchingDataMessage;
    MessageEvent OnResCancelMatchingMessage;
    MessageEvent OnResStartMiniGameScoreMessage;
    MessageEvent OnResStartMiniGameFirstPlayerMessage;
    MessageEvent OnResStartMiniGameReadyMessage;
    MessageEvent OnResOpponentDoAtkMessage;
    MessageEvent OnResOpponentHpMessage;
    MessageEvent OnResNextRoundMessage;
    MessageEvent OnResOpponentAtkEndMessage;
    MessageEvent OnResQuitArenaMessage;
    MessageEvent OnResStartMatchingAiMessage;

    // Adds an entry; an id already present keeps its first entry (with a warning).
    void Regist(int id, MessageFactory msgType, MessageEvent& msgEvent);

private:
    void Regist();
    void PVPRegist();
    template <typename T>
    void Regist(MessageEvent& msgEvent) {
        Regist(T::kId, [] { return std::make_unique<T>(); }, msgEvent);
    }

    std::vector<std::unique_ptr<Message>> _protocolList;
    std::mutex _protocolListLock;
    std::deque<std::unique_ptr<Message>> _tempProtocolList;
    // Both guarded by _protocolListLock: the queue's length (decoded and not yet dispatched) and
    // the drops since the queue last had room, so that one flood logs twice, not once a message.
    size_t _pendingCount = 0;
    int _droppedInRun = 0;
    int _droppedCount = 0;
    std::vector<int> _insignificantProtocolList;
    std::mutex _locker;
    std::map<int, MessageHandler> _protocolDictionary;
};
