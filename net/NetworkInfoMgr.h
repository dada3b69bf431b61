#pragma once
#include "core/Event.h"
#include "core/NetworkFrame/Singleton.h"
#include "net/AccountMessages.h"
#include "net/MessageEvent.h"
#include "net/MessageSubscriptions.h"
#include "net/RankMessages.h"
#include "net/SaveMessages.h"

// The game server's replies to the account requests and its own account notices. Panels that
// wait for a reply subscribe to one of the three callbacks instead of the message itself.
class NetworkInfoMgr : public NetworkFrame::Singleton<NetworkInfoMgr> {
public:
    Event<const NetworkFrame::ResPlayerBaseInfoMessage&> PlayerBaseInfoCallback;
    Event<const NetworkFrame::ResCreateAccountMessage&> RegisterCompleteCallback;
    Event<const NetworkFrame::ResRankListMessage&> RankListCallback;

    void ResPlayerBaseInfo(Message& msg);
    void ResServerTimeInfo(Message& msg);
    void ResSavePlayerInfo(Message& msg);
    void ResDeleteAccountResult(Message& msg);
    void ResLoginResult(Message& msg);
    void ResCreateAccount(Message& msg);
    void ResCloseGame(Message& msg);
    void ResRankListInfo(Message& msg);

    // The prompt of an abnormal account (login result -4, close notice 2).
    static std::string AccountAbnormalText();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(MessageEvent& event, void (NetworkInfoMgr::*handler)(Message&)) {
        _subscriptions.Add(this, event, handler);
    }
    MessageSubscriptions<NetworkInfoMgr> _subscriptions;
};
