#include "server/GameServer.h"

#include <chrono>
#include <random>

#include "engine/log/Log.h"
#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/RankMessages.h"
#include "net/SaveMessages.h"
#include "net/WireError.h"
#include "server/PasswordHash.h"
#include "server/SaveText.h"

using namespace NetworkFrame;

namespace {

constexpr size_t kMaxAccountLength = 64;
constexpr int kRankRows = 50;

template <typename T>
T WithResult(int result) {
    T m;
    m.Result = result;
    return m;
}

PlayerArenaInfo ArenaInfo(const AccountStore::Card& c, int mapId, int playerIndex) {
    PlayerArenaInfo info;
    info.PlayerId = c.playerId;
    info.PlayerName = c.name;
    info.CardBg = c.cardBg, info.PathIcon = c.pathIcon, info.HeadPortrait = c.headPortrait;
    info.HeadPortraitBox = c.headPortraitBox, info.PlayerTitle = c.playerTitle;
    info.Pvp_1v1_success = c.wins, info.Pvp_1v1_fail = c.fails, info.Pvp_1v1_level = c.dan;
    info.Pvp_1v1_star = c.star, info.MapID = mapId, info.PlayerIndex = playerIndex;
    return info;
}

}  // namespace

GameServer::GameServer(asio::io_context& io, const NetSettings& settings, AccountStore& store,
                       const std::string& host, uint16_t port)
    : io_(io), settings_(settings), store_(store), acceptor_(io, {asio::ip::make_address(host), port}) {
    port_ = acceptor_.local_endpoint().port();
    RegisterHandlers();
    Accept();
}

void GameServer::Stop() {
    asio::error_code ignored;
    acceptor_.close(ignored);
    auto all = sessions_;
    for (const auto& s : all) s->Close();
}

void GameServer::Accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted) Accept();
            return;
        }
        auto session = std::make_shared<GameSession>(std::move(socket), *this, settings_);
        sessions_.insert(session);
        session->Start();
        Accept();
    });
}

template <typename T>
void GameServer::On(std::function<void(GameSession&, T&)> handler) {
    handlers_[T::kId] = [handler](GameSession& s, ByteStream& body) {
        T message;
        message.Deserialize(body);
        handler(s, message);
    };
}

void GameServer::OnMessage(GameSession& session, int id, ByteStream& body) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) {
        Log::Warning(Str("unknown message id ", id));
        return;
    }
    try {
        it->second(session, body);
    } catch (const WireError& e) {
        Log::Warning(Str("dropped message ", id, ": ", e.what()));
    } catch (const std::exception& e) {
        Log::Error(Str("message ", id, " failed: ", e.what()));
    }
}

void GameServer::RegisterHandlers() {
    On<ReqKeepAliveMessage>([](GameSession& s, auto&) { s.Send(ResKeepAliveMessage{}); });
    On<ReqServerTimeMessage>([](GameSession& s, auto&) {
        ResServerTimeMessage m;
        m.Time = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
        s.Send(m);
    });
    On<ReqLoginMessage>([this](GameSession& s, ReqLoginMessage& m) { Login(s, m.Account, m.Password); });
    On<ReqCreateAccountMessage>([this](GameSession& s, ReqCreateAccountMessage& m) {
        CreateAccount(s, m.Account, m.Password, m.Platform, m.Data, m.Tourist == 1);
    });
    On<ReqDeleteAccountMessage>([this](GameSession& s, ReqDeleteAccountMessage& m) { DeleteAccount(s, m.Account); });
    On<ReqSavePlayerMessage>([this](GameSession& s, ReqSavePlayerMessage& m) { SavePlayer(s, m.Data); });
    On<ReqRankListMessage>([this](GameSession& s, ReqRankListMessage& m) { SendRankList(s, m.RankType); });
    On<ReqUpdateRankMessage>([](GameSession&, auto&) {});  // ranks come from the saves
    On<ReqStartMatchingMessage>([this](GameSession& s, auto&) { StartMatching(s); });
    On<ReqCancelMatchingMessage>([this](GameSession& s, auto&) { CancelOrAi(s); });
    On<ReqStartMiniGameScoreMessage>([this](GameSession& s, ReqStartMiniGameScoreMessage& m) {
        ReportScore(s, m.Result);
    });
    On<ReqStartMiniGameReadyMessage>([this](GameSession& s, auto&) { Ready(s); });
    On<ReqPlayerDoAtkMessage>([this](GameSession& s, ReqPlayerDoAtkMessage& m) {
        ResOpponentDoAtkMessage out;
        out.PlayerAtkInfo = m.PlayerAtkInfo;
        RelayToOpponent(s, out, true);
    });
    On<ReqPlayerAtkEndMessage>([this](GameSession& s, ReqPlayerAtkEndMessage& m) {
        ResOpponentAtkEndMessage out;
        out.EnemyInfo = m.EnemyInfo;
        RelayToOpponent(s, out, true);
    });
    On<ReqPlayerHpMessage>([this](GameSession& s, ReqPlayerHpMessage& m) {
        RelayToOpponent(s, WithResult<ResOpponentHpMessage>(m.Result), false);
    });
    On<ReqOpponentAtkEndMessage>([this](GameSession& s, auto&) { OpponentTurnReplayed(s); });
    On<ReqMatchEndMessage>([this](GameSession& s, auto&) { MatchEnd(s); });
}

std::shared_ptr<GameSession> GameServer::Shared(GameSession& s) { return s.shared_from_this(); }

void GameServer::Login(GameSession& s, const std::string& account, const std::string& password) {
    auto found = account.empty() ? std::nullopt : store_.Find(account);
    int result = account.empty() || password.empty() ? -3 : !found ? -1
                 : !PasswordHash::Verify(password, found->passwordHash) ? -2 : 0;
    Log::Info(Str("login ", account, " result ", result));
    if (result != 0) return s.Send(WithResult<ResLoginResultMessage>(result));
    if (auto previous = online_[account].lock(); previous && previous.get() != &s) {
        ResCloseGameServerMessage close;
        close.Type = 1;
        previous->loggedIn = false;
        previous->Send(close);
        previous->CloseAfterSending();
    }
    if (s.loggedIn && s.account != account) online_.erase(s.account);
    s.account = account;
    s.playerId = found->playerId;
    s.loggedIn = true;
    online_[account] = Shared(s);
    s.Send(WithResult<ResLoginResultMessage>(0));
    ResPlayerBaseInfoMessage info;
    info.PlayerInfo = found->save;
    s.Send(info);
}

void GameServer::CreateAccount(GameSession& s, const std::string& account, const std::string& password,
                               const std::string& platform, const std::string& data, bool tourist) {
    ResCreateAccountMessage reply;
    std::string name = tourist ? "guest" + PasswordHash::RandomText(12, "0123456789") : account;
    std::string secret = tourist ? PasswordHash::RandomText(16, "abcdefghijkmnpqrstuvwxyz23456789") : password;
    auto save = SaveText::Decode(data);
    if (name.empty() || secret.empty() || name.size() > kMaxAccountLength || secret.size() > kMaxAccountLength ||
        !save) {
        reply.Result = -3;
        return s.Send(reply);
    }
    auto playerId = store_.Create(name, PasswordHash::Make(secret), platform.substr(0, kMaxAccountLength), tourist);
    if (!playerId) {
        reply.Account = name;
        reply.Result = -1;
        return s.Send(reply);
    }
    (*save)["playerId"] = *playerId;
    store_.StoreSave(name, SaveText::Encode(*save), *save);
    Log::Info(Str("created account ", name, tourist ? " (guest)" : ""));
    reply.Account = name;
    reply.Password = secret;
    s.Send(reply);
}

void GameServer::DeleteAccount(GameSession& s, const std::string& account) {
    // Only the account logged in on this link can be deleted.
    bool allowed = s.loggedIn && s.account == account && store_.Delete(account);
    if (allowed) {
        online_.erase(account);
        s.loggedIn = false;
        Log::Info(Str("deleted account ", account));
    }
    s.Send(WithResult<ResDeleteAccountMessage>(allowed ? 0 : 1));
}

void GameServer::SavePlayer(GameSession& s, const std::string& data) {
    auto save = s.loggedIn ? SaveText::Decode(data) : std::nullopt;
    if (!save) return s.Send(WithResult<ResSavePlayerResultMessage>(1));
    (*save)["playerId"] = s.playerId;  // the server's id, whatever the client wrote
    store_.StoreSave(s.account, SaveText::Encode(*save), *save);
    s.Send(WithResult<ResSavePlayerResultMessage>(0));
}

void GameServer::SendRankList(GameSession& s, int rankType) {
    ResRankListMessage reply;
    std::vector<RankInfo> rows;
    for (const auto& c : store_.Rank(rankType, kRankRows)) {
        RankInfo r;
        r.PlayerId = c.playerId, r.PlayerName = c.name, r.CardBg = c.cardBg, r.HeadPortrait = c.headPortrait;
        r.HeadPortraitBox = c.headPortraitBox, r.Dan = c.dan, r.Star = c.star, r.Win = c.wins, r.Fail = c.fails;
        r.RankIndex = static_cast<int>(rows.size()) + 1, r.PlayerTitle = c.playerTitle;
        rows.push_back(r);
    }
    reply.SetRankList(std::move(rows));
    reply.MyRank = s.loggedIn ? store_.PlaceOf(s.account, rankType) : -1;
    s.Send(reply);
}

void GameServer::StartMatching(GameSession& s) {
    if (!s.loggedIn || s.matchId != 0) return s.Send(WithResult<ResMatchingResultMessage>(1));
    s.Send(WithResult<ResMatchingResultMessage>(0));
    std::erase_if(queue_, [](const auto& w) { return !w.lock() || !w.lock()->queued; });
    for (const auto& w : queue_) {
        auto other = w.lock();
        if (other.get() == &s) return;
        if (other->account != s.account) {
            std::erase_if(queue_, [&](const auto& q) { return q.lock() == other; });
            other->queued = false;
            return Pair(other, Shared(s));
        }
    }
    s.queued = true;
    queue_.push_back(Shared(s));
}

// The same frame means "cancel" and "give me an AI opponent": a queued player is taken out of the
// queue and granted an AI name (a client that left the matching screen ignores it); a player
// who is not queued gets the cancel answer.
void GameServer::CancelOrAi(GameSession& s) {
    if (!s.queued) return s.Send(WithResult<ResCancelMatchingMessage>(0));
    s.queued = false;
    std::erase_if(queue_, [&](const auto& w) { return w.lock().get() == &s; });
    ResStartMatchingAiMessage ai;
    ai.PlayerName = "Bot" + PasswordHash::RandomText(4, "0123456789");
    s.Send(ai);
}

void GameServer::Pair(const std::shared_ptr<GameSession>& a, const std::shared_ptr<GameSession>& b) {
    static std::mt19937 rng{std::random_device{}()};
    int id = nextMatchId_++;
    Match& m = matches_[id];
    m.players[0] = a;
    m.players[1] = b;
    m.mapId = std::uniform_int_distribution<int>(1, 10)(rng);
    for (int side = 0; side < 2; ++side) {
        m.players[side]->matchId = id;
        AccountStore::Card opponent = store_.GetCard(m.players[1 - side]->account);
        ResMatchingDataMessage data;
        data.PlayerArenaInfo = ArenaInfo(opponent, m.mapId, side + 1);
        data.UseHeroId = opponent.heroId;
        m.players[side]->Send(data);
    }
}

GameServer::Match* GameServer::MatchOf(GameSession& s, int* side) {
    auto it = matches_.find(s.matchId);
    if (it == matches_.end()) return nullptr;
    *side = it->second.players[0].get() == &s ? 0 : 1;
    return &it->second;
}

void GameServer::ReportScore(GameSession& s, int score) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m || score < 0 || score > 100) return;
    m->scores[side] = score;
    m->players[1 - side]->Send(WithResult<ResStartMiniGameScoreMessage>(score));
}

void GameServer::Ready(GameSession& s) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m || m->scores[side] < 0) return;
    m->ready[side] = true;
    if (!m->ready[0] || !m->ready[1]) return;
    m->active = m->scores[1] > m->scores[0] ? 1 : 0;  // a tie goes to the first player
    ResStartMiniGameFirstPlayerMessage first;
    first.Result = m->players[m->active]->playerId;
    for (auto& p : m->players) {
        p->Send(first);
        p->Send(WithResult<ResStartMiniGameReadyMessage>(0));
    }
}

// Relays a message to the other player of the sender's match; the turn's messages only from the
// player whose turn it is.
template <typename T>
void GameServer::RelayToOpponent(GameSession& s, const T& message, bool activeOnly) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m || (activeOnly && side != m->active)) return;
    m->players[1 - side]->Send(message);
}

void GameServer::OpponentTurnReplayed(GameSession& s) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m || side == m->active) return;
    m->active = side;
    for (auto& p : m->players) p->Send(ResNextRoundMessage{});
}

void GameServer::MatchEnd(GameSession& s) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m) return;
    int id = s.matchId;
    m->ended[side] = true;
    s.matchId = 0;
    s.Send(ResQuitArenaMessage{});
    if (m->ended[1 - side] || !m->players[1 - side]->IsOpen()) matches_.erase(id);
}

// A player who leaves a running match loses it: the other side sees the hero fall.
void GameServer::LeaveMatch(GameSession& s) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m) return;
    int id = s.matchId;
    auto other = m->players[1 - side];
    if (!m->ended[1 - side] && other->IsOpen()) other->Send(WithResult<ResOpponentHpMessage>(0));
    other->matchId = 0;
    matches_.erase(id);
}

void GameServer::OnClosed(GameSession& session) {
    auto self = Shared(session);
    LeaveMatch(session);
    session.queued = false;
    if (session.loggedIn) {
        auto it = online_.find(session.account);
        if (it != online_.end() && it->second.lock() == self) online_.erase(it);
    }
    sessions_.erase(self);
}
