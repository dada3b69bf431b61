#include "server/GameServer.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <random>
#include <string_view>

#include "engine/log/Log.h"
#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/NetDefine.h"
#include "net/RankMessages.h"
#include "net/SaveMessages.h"
#include "net/WireError.h"
#include "server/LogText.h"
#include "server/PasswordHash.h"
#include "server/SaveText.h"

using namespace NetworkFrame;
using namespace std::chrono_literals;

namespace {

constexpr size_t kMaxAccountLength = NetDefine::MAX_ACCOUNT_LENGTH;
constexpr int kRankRows = 50;
// The name a fresh save of the game carries until the player picks one.
constexpr const char* kUnnamedPlayer = "player";

// A guest's first display name: "Guest" and the last four digits of its account, so two guests
// meeting in a match can be told apart. The player can change it in the rename panel.
std::string GuestName(const std::string& account) {
    return "Guest " + account.substr(account.size() > 4 ? account.size() - 4 : 0);
}

template <typename T>
T WithResult(int result) {
    T m;
    m.Result = result;
    return m;
}

PlayerArenaInfo ArenaInfo(const AccountStore::Card& c, int64_t playerId, int mapId, int playerIndex) {
    PlayerArenaInfo info;
    info.PlayerId = playerId;
    info.PlayerName = c.name;
    info.CardBg = c.cardBg, info.PathIcon = c.pathIcon, info.HeadPortrait = c.headPortrait;
    info.HeadPortraitBox = c.headPortraitBox, info.PlayerTitle = c.playerTitle;
    info.Pvp_1v1_success = c.wins, info.Pvp_1v1_fail = c.fails, info.Pvp_1v1_level = c.dan;
    info.Pvp_1v1_star = c.star, info.MapID = mapId, info.PlayerIndex = playerIndex;
    return info;
}

// The save as a login hands it out: its match counters are the server's own record of the player's
// matches, whatever the device last uploaded.
std::string SaveWithLadder(const std::string& text, const AccountStore::Ladder& l) {
    auto save = SaveText::Decode(text);
    if (!save) return text;
    nlohmann::json& counters = (*save)["numberOfStatistics"];
    if (!counters.is_object()) counters = nlohmann::json::object();
    counters["pvp_1v1_success"] = l.wins, counters["pvp_1v1_fail"] = l.fails;
    counters["pvp_1v1_level"] = l.dan, counters["pvp_1v1_star"] = l.star;
    return SaveText::Encode(*save);
}

void RefuseLogin(GameSession& s, const std::string& account, int result) {
    Log::Info(Str("login ", LogText::Of(account), " result ", result));
    s.loginPending = false;
    s.Send(WithResult<ResLoginResultMessage>(result));
}

}  // namespace

GameServer::GameServer(asio::io_context& io, const NetSettings& settings, const ServerLimits& limits,
                       StoreQueue& store, asio::thread_pool& workers, const std::string& host, uint16_t port)
    : io_(io), settings_(settings), limits_(limits), store_(store), workers_(workers),
      acceptor_(io, {asio::ip::make_address(host), port}), acceptRetry_(io) {
    port_ = acceptor_.local_endpoint().port();
    RegisterHandlers();
    Accept();
}

void GameServer::Stop() {
    asio::error_code ignored;
    acceptor_.close(ignored);
    acceptRetry_.cancel();
    auto all = sessions_;
    for (const auto& s : all) s->Close();
}

void GameServer::Accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
        if (ec) return AcceptLater(ec);
        acceptDelay_ = 0ms;
        if (sessions_.size() >= limits_.maxSessions) {
            Refuse(std::move(socket));
        } else {
            auto session = std::make_shared<GameSession>(std::move(socket), *this, settings_, limits_);
            sessions_.insert(session);
            session->Start();
        }
        Accept();
    });
}

// Out of descriptors (or another accept failure): the pending link stays in the backlog, and
// accepting again at once would only spin, so the loop waits, longer each time, up to a second.
void GameServer::AcceptLater(const asio::error_code& ec) {
    acceptDelay_ = std::clamp<std::chrono::milliseconds>(acceptDelay_ * 2, 50ms, 1000ms);
    Log::Warning(Str("accept failed (", ec.message(), ") with ", sessions_.size(), " sessions open; accepting again in ",
                     acceptDelay_.count(), " ms"));
    acceptRetry_.expires_after(acceptDelay_);
    acceptRetry_.async_wait([this](const asio::error_code& e) {
        if (!e) Accept();
    });
}

// A link past the cap hears that the server is full (the game says so and tries again later, each
// time a little later) and is closed.
void GameServer::Refuse(asio::ip::tcp::socket socket) {
    auto session = std::make_shared<GameSession>(std::move(socket), *this, settings_, limits_);
    Log::Warning(Str("refused link ", session->Peer(), ": ", sessions_.size(), " sessions open, the most allowed"));
    ResCloseGameServerMessage full;
    full.Type = ResCloseGameServerMessage::kServerFull;
    session->Send(full);
    session->CloseAfterSending();
}

template <typename T>
void GameServer::On(std::function<void(GameSession&, T&)> handler) {
    handlers_[T::kId] = [handler](GameSession& s, ByteStream& body) {
        T message;
        message.Deserialize(body);
        handler(s, message);
    };
}

template <typename Work, typename Then>
void GameServer::OffLoop(Work work, Then then) {
    asio::post(workers_, [this, work = std::move(work), then = std::move(then)]() mutable {
        auto result = work();
        asio::post(io_, [then = std::move(then), result = std::move(result)]() mutable { then(std::move(result)); });
    });
}

void GameServer::OnMessage(GameSession& session, int id, ByteStream& body) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) {
        Log::Warning(Str("unknown message id ", id, " from ", session.Peer()));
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
        int side = 0;
        if (RelayToOpponent(s, out, true)) ++MatchOf(s, &side)->turns;
    });
    On<ReqPlayerAtkEndMessage>([this](GameSession& s, ReqPlayerAtkEndMessage& m) {
        ResOpponentAtkEndMessage out;
        out.EnemyInfo = m.EnemyInfo;
        RelayToOpponent(s, out, true);
    });
    On<ReqPlayerHpMessage>([this](GameSession& s, ReqPlayerHpMessage& m) { ReportHp(s, m.Result); });
    On<ReqOpponentAtkEndMessage>([this](GameSession& s, auto&) { OpponentTurnReplayed(s); });
    On<ReqMatchEndMessage>([this](GameSession& s, auto&) { MatchEnd(s); });
}

// A login reads the account, checks the password on the pool, and reads the save once more after
// the account's earlier link has been closed, so the save it hands out is the last one stored.
void GameServer::Login(GameSession& s, const std::string& account, const std::string& password) {
    if (account.empty() || password.empty() || account.size() > kMaxAccountLength ||
        password.size() > kMaxAccountLength)
        return RefuseLogin(s, account, -3);
    if (s.loginPending) return RefuseLogin(s, account, 1);
    s.loginPending = true;
    auto found = std::make_shared<std::optional<AccountStore::Account>>();
    store_.Push({{}, [found, account](AccountStore& db) { *found = db.Find(account); },
                 [this, self = s.shared_from_this(), found, account, password](bool) {
                     if (!self->IsOpen()) return;
                     if (!*found) return RefuseLogin(*self, account, -1);
                     OffLoop([password, hash = (*found)->passwordHash] { return PasswordHash::Verify(password, hash); },
                             [this, self, account, playerId = (*found)->playerId](bool matches) {
                                 if (!self->IsOpen()) return;
                                 if (!matches) return RefuseLogin(*self, account, -2);
                                 FinishLogin(self, account, playerId);
                             });
                 }});
}

void GameServer::FinishLogin(const SessionPtr& self, const std::string& account, int64_t playerId) {
    GameSession& s = *self;
    if (auto previous = online_[account].lock(); previous && previous != self) {
        ResCloseGameServerMessage close;
        close.Type = 1;
        previous->loggedIn = false;
        previous->queued = false;  // no one is paired with a link on its way out
        previous->Send(close);
        previous->CloseAfterSending();
    }
    int side = 0;
    if (s.loggedIn && s.account != account) {
        online_.erase(s.account);
        if (Match* m = MatchOf(s, &side)) Away(*m, side);
    }
    // The seat of a running match waits for this link; what the match sends meanwhile is kept.
    if (auto seat = seats_.find(account); seat != seats_.end()) {
        Match& m = *matches_.at(seat->second);
        int mySide = m.SideOf(account);
        if (m.seats[mySide].link) Away(m, mySide);
    }
    s.account = account;
    s.playerId = playerId;
    s.loggedIn = true;
    online_[account] = self;
    using Loaded = std::pair<std::optional<AccountStore::Account>, AccountStore::Card>;
    auto loaded = std::make_shared<Loaded>();
    store_.Push({{},
                 [loaded, account](AccountStore& db) {
                     loaded->first = db.Find(account);
                     loaded->second = db.GetCard(account);
                     if (loaded->first)
                         loaded->first->save = SaveWithLadder(loaded->first->save, loaded->second.GetLadder());
                 },
                 [this, self, loaded, account](bool) {
                     if (!self->IsOpen() || self->account != account) return;
                     if (!loaded->first) {  // deleted meanwhile
                         self->loggedIn = false;
                         online_.erase(account);
                         return RefuseLogin(*self, account, -1);
                     }
                     Log::Info(Str("login ", account, " result 0"));
                     self->loginPending = false;
                     self->card = loaded->second;
                     self->Send(WithResult<ResLoginResultMessage>(0));
                     ResPlayerBaseInfoMessage info;
                     info.PlayerInfo = loaded->first->save;
                     self->Send(info);
                     Rejoin(self);
                 }});
}

// The save is checked and the password hashed on the pool before the store queue sees the
// account: a new account has no earlier step to wait for, and the queue never waits on a hash.
void GameServer::CreateAccount(GameSession& s, const std::string& account, const std::string& password,
                               const std::string& platform, const std::string& data, bool tourist) {
    struct Creation {
        std::string name, secret, hash;
        std::optional<nlohmann::json> save;
        int result = 1;  // the store failed
    };
    auto c = std::make_shared<Creation>();
    c->name = tourist ? "guest" + PasswordHash::RandomText(12, "0123456789") : account;
    c->secret = tourist ? PasswordHash::RandomText(16, "abcdefghijkmnpqrstuvwxyz23456789") : password;
    if (c->name.empty() || c->secret.empty() || c->name.size() > kMaxAccountLength ||
        c->secret.size() > kMaxAccountLength)
        return s.Send(WithResult<ResCreateAccountMessage>(-3));
    OffLoop(
        [c, data] {
            c->save = SaveText::Decode(data);
            if (c->save) c->hash = PasswordHash::Make(c->secret);
            return c->save.has_value();
        },
        [this, self = s.shared_from_this(), c, platform = platform.substr(0, kMaxAccountLength),
         tourist](bool decoded) {
            if (!decoded) return self->Send(WithResult<ResCreateAccountMessage>(-3));
            store_.Push({{},
                         [c, platform, tourist](AccountStore& db) {
                             auto playerId = db.Create(c->name, c->hash, platform, tourist);
                             if (!playerId) {
                                 c->result = -1;
                                 return;
                             }
                             (*c->save)["playerId"] = *playerId;
                             auto& name = (*c->save)["playerName"];
                             if (tourist && (!name.is_string() || name == kUnnamedPlayer)) name = GuestName(c->name);
                             db.StoreSave(c->name, SaveText::Encode(*c->save), AccountStore::CardOf(*c->save));
                             c->result = 0;
                         },
                         [self, c, tourist](bool committed) {
                             ResCreateAccountMessage reply;
                             reply.Result = !committed && c->result == 0 ? 1 : c->result;
                             if (reply.Result == 0) {
                                 Log::Info(Str("created account ", c->name, tourist ? " (guest)" : ""));
                                 reply.Password = c->secret;
                             }
                             if (reply.Result == 0 || reply.Result == -1) reply.Account = c->name;
                             self->Send(reply);
                         }});
        });
}

void GameServer::DeleteAccount(GameSession& s, const std::string& account) {
    // Only the account logged in on this link can be deleted.
    if (!s.loggedIn || s.account != account) return s.Send(WithResult<ResDeleteAccountMessage>(1));
    online_.erase(account);
    s.loggedIn = false;
    s.queued = false;
    int side = 0;
    if (Match* m = MatchOf(s, &side)) Left(*m, side, "quit");
    auto deleted = std::make_shared<bool>(false);
    store_.Push({{}, [deleted, account](AccountStore& db) { *deleted = db.Delete(account); },
                 [self = s.shared_from_this(), deleted, account](bool committed) {
                     bool done = committed && *deleted;
                     if (done) Log::Info(Str("deleted account ", account));
                     self->Send(WithResult<ResDeleteAccountMessage>(done ? 0 : 1));
                 }});
}

// The save is decoded, checked and written back with the server's player id on the pool; it is
// acknowledged once its batch is on disk.
void GameServer::SavePlayer(GameSession& s, const std::string& data) {
    if (!s.loggedIn) return s.Send(WithResult<ResSavePlayerResultMessage>(1));
    // The save's own match counters never reach the ladder: it is counted from the server's records.
    struct Saving {
        std::string text;
        AccountStore::Card card;
        bool decoded = false, stored = false;
    };
    auto v = std::make_shared<Saving>();
    store_.Push({[v, data, playerId = s.playerId] {
                     auto save = SaveText::Decode(data);
                     if (!save) return;
                     (*save)["playerId"] = playerId;  // the server's id, whatever the client wrote
                     v->card = AccountStore::CardOf(*save);
                     v->text = SaveText::Encode(*save);
                     v->decoded = true;
                 },
                 [v, account = s.account](AccountStore& db) {
                     if (v->decoded) v->stored = db.StoreSave(account, v->text, v->card);
                 },
                 [self = s.shared_from_this(), v, account = s.account](bool committed) {
                     bool stored = committed && v->stored;
                     if (stored && self->account == account) {
                         AccountStore::Ladder ladder = self->card.GetLadder();
                         self->card = v->card;
                         self->card.SetLadder(ladder);
                     }
                     self->Send(WithResult<ResSavePlayerResultMessage>(stored ? 0 : 1));
                 }});
}

void GameServer::SendRankList(GameSession& s, int rankType) {
    struct Ranking {
        std::vector<AccountStore::Card> rows;
        int place = -1;
    };
    auto r = std::make_shared<Ranking>();
    store_.Push({{},
                 [r, rankType, account = s.loggedIn ? s.account : std::string()](AccountStore& db) {
                     r->rows = db.Rank(rankType, kRankRows);
                     if (!account.empty()) r->place = db.PlaceOf(account, rankType);
                 },
                 [self = s.shared_from_this(), r](bool) {
                     std::vector<RankInfo> rows;
                     for (const auto& c : r->rows) {
                         RankInfo row;
                         row.PlayerId = c.playerId, row.PlayerName = c.name, row.CardBg = c.cardBg;
                         row.HeadPortrait = c.headPortrait, row.HeadPortraitBox = c.headPortraitBox, row.Dan = c.dan;
                         row.Star = c.star, row.Win = c.wins, row.Fail = c.fails;
                         row.RankIndex = static_cast<int>(rows.size()) + 1, row.PlayerTitle = c.playerTitle;
                         rows.push_back(row);
                     }
                     ResRankListMessage reply;
                     reply.SetRankList(std::move(rows));
                     reply.MyRank = r->place;
                     self->Send(reply);
                 }});
}

// ---- Matching and the match relay ----

void GameServer::StartMatching(GameSession& s) {
    if (!s.loggedIn) return s.Send(WithResult<ResMatchingResultMessage>(1));
    int side = 0;
    if (Match* m = MatchOf(s, &side)) {
        // The game asks for a new opponent only once it has left its match.
        Log::Info(Str("player ", s.account, " left match ", m->id, " for a new one"));
        Left(*m, side, "quit");
    }
    s.Send(WithResult<ResMatchingResultMessage>(0));
    s.matchingSince = std::chrono::steady_clock::now();
    // A player asking again while queued keeps one place; no one is ever paired with a link of
    // their own account.
    s.queued = false;
    std::erase_if(queue_, [&](const auto& w) {
        auto q = w.lock();
        return !q || !q->queued || q.get() == &s;
    });
    for (const auto& w : queue_) {
        auto other = w.lock();
        if (other->account != s.account) {
            std::erase_if(queue_, [&](const auto& q) { return q.lock() == other; });
            other->queued = false;
            return Pair(other, s.shared_from_this());
        }
    }
    s.queued = true;
    queue_.push_back(s.shared_from_this());
}

// The same frame means "cancel" and "give me an AI opponent". A queued player is taken out of the
// queue and granted an AI name (a game that left the matching screen ignores it). From a player
// paired a moment ago it crossed the pairing: sent before the time the game waits to ask for the
// computer opponent it is the player's exit (see the rules below); later it is that request, and
// the pairing stands unanswered. Anyone else gets the cancel answer.
void GameServer::CancelOrAi(GameSession& s) {
    if (s.queued) {
        s.queued = false;
        std::erase_if(queue_, [&](const auto& w) { return w.lock().get() == &s; });
        ResStartMatchingAiMessage ai;
        ai.PlayerName = "Bot" + PasswordHash::RandomText(4, "0123456789");
        return s.Send(ai);
    }
    int side = 0;
    if (Match* m = MatchOf(s, &side); m && !m->started && m->seats[side].score < 0) {
        if (std::chrono::steady_clock::now() - s.matchingSince >= limits_.aiRequestAfter) return;
        Log::Info(Str("player ", s.account, " left the matching as match ", m->id, " paired it"));
        Left(*m, side, "quit");
    }
    s.Send(WithResult<ResCancelMatchingMessage>(0));
}

void GameServer::Pair(const SessionPtr& a, const SessionPtr& b) {
    static std::mt19937 rng{std::random_device{}()};
    int id = nextMatchId_++;
    auto owned = std::make_unique<Match>(id, io_);
    Match& m = *owned;
    matches_[id] = std::move(owned);
    m.mapId = std::uniform_int_distribution<int>(1, 10)(rng);
    const SessionPtr players[2] = {a, b};
    for (int side = 0; side < 2; ++side) {
        m.seats[side].account = players[side]->account;
        m.seats[side].playerId = players[side]->playerId;
        m.TakeSeat(side, players[side]);
        seats_[players[side]->account] = id;
    }
    for (int side = 0; side < 2; ++side) {
        const GameSession& opponent = *players[1 - side];
        ResMatchingDataMessage data;
        data.PlayerArenaInfo = ArenaInfo(opponent.card, opponent.playerId, m.mapId, side + 1);
        data.UseHeroId = opponent.card.heroId;
        m.SendTo(side, data);
    }
    Log::Info(Str("match ", id, ": ", a->account, " against ", b->account));
}

Match* GameServer::MatchOf(GameSession& s, int* side) {
    auto it = matches_.find(s.matchId);
    if (it == matches_.end()) return nullptr;
    *side = it->second->SideOf(s);
    return *side < 0 ? nullptr : it->second.get();
}

Match* GameServer::PlayingIn(GameSession& s, int* side) {
    Match* m = MatchOf(s, side);
    if (m) PlaysOn(*m, *side);
    return m;
}

void GameServer::ReportScore(GameSession& s, int score) {
    int side = 0;
    Match* m = PlayingIn(s, &side);
    if (!m || score < 0 || score > 100) return;
    m->seats[side].score = score;
    if (!m->SendTo(1 - side, WithResult<ResStartMiniGameScoreMessage>(score))) Left(*m, 1 - side, "away");
}

// The first side ready waits for the other for the first-move wait; a side that has not sent its
// score by then scores 0.
void GameServer::Ready(GameSession& s) {
    int side = 0;
    Match* m = PlayingIn(s, &side);
    if (!m || m->started || m->seats[side].score < 0) return;
    m->seats[side].ready = true;
    if (m->seats[0].ready && m->seats[1].ready) return StartFirstMove(*m);
    m->deadline.expires_after(limits_.firstMoveWait);
    m->deadline.async_wait([this, id = m->id](const asio::error_code& ec) {
        auto it = matches_.find(id);
        if (ec || it == matches_.end() || it->second->started) return;
        Log::Info(Str("match ", id, ": no first-move score from one side, counted as 0"));
        StartFirstMove(*it->second);
    });
}

void GameServer::StartFirstMove(Match& m) {
    m.started = true;
    m.deadline.cancel();
    for (int side = 0; side < 2; ++side) {
        Match::Seat& seat = m.seats[side];
        // A game whose score never came is not heard from: it is in the match once it sends the
        // match anything, and has left when its grace runs out first.
        if (seat.score < 0 && seat.leaving == Match::Leaving::No) {
            seat.leaving = Match::Leaving::Maybe;
            ArmWait(m, side, limits_.rejoinGrace);
        }
        seat.score = std::max(seat.score, 0);
    }
    m.active = m.seats[1].score > m.seats[0].score ? 1 : 0;  // a tie goes to the first player
    ResStartMiniGameFirstPlayerMessage first;
    first.Result = m.seats[m.active].playerId;
    for (int to = 0; to < 2; ++to) {
        m.SendTo(to, first);
        m.SendTo(to, WithResult<ResStartMiniGameReadyMessage>(0));
    }
}

// Relays a message to the other player of the sender's match; the turn's messages only from the
// player whose turn it is. True when it went out.
template <typename T>
bool GameServer::RelayToOpponent(GameSession& s, const T& message, bool activeOnly) {
    int side = 0;
    Match* m = PlayingIn(s, &side);
    if (!m || (activeOnly && side != m->active)) return false;
    if (m->SendTo(1 - side, message)) return true;
    Left(*m, 1 - side, "away");
    return false;
}

void GameServer::ReportHp(GameSession& s, int hp) {
    int side = 0;
    Match* m = PlayingIn(s, &side);
    if (!m) return;
    m->seats[side].hp = hp;
    if (hp <= 0 && m->winner < 0) Decide(*m, 1 - side, "fall");
    RelayToOpponent(s, WithResult<ResOpponentHpMessage>(hp), false);
}

void GameServer::OpponentTurnReplayed(GameSession& s) {
    int side = 0;
    Match* m = PlayingIn(s, &side);
    if (!m || side == m->active) return;
    m->active = side;
    for (int to = 0; to < 2; ++to) m->SendTo(to, ResNextRoundMessage{});
}

// ---- How a match ends ----
// Each rule is said here once; the server decides from what it has seen, never from a device's
// word about the other side.
// 1. A fall decides: the first side to report that its hero has no hit points left loses, and
//    nothing after changes it.
// 2. The first side to have left loses. A side has left
//    - at once by an exit: the cancel of a matching that crossed its pairing (sent before the
//      game would ask for the computer opponent, see ServerLimits::aiRequestAfter), a match end
//      before the first mover is named (no hero can fall yet), asking for a new opponent, or
//      deleting the account;
//    - when its own rejoin grace runs out after its link dropped. A player who logs in again
//      within it has its seat back, with a fresh grace, and is in the match again once its game
//      sends the match anything: a new game that knows nothing of the match is not back, and
//      leaves when that grace is over. A game whose first-move score never came is not heard
//      from either, and has the same grace from the first move on;
//    - when the match-end wait after its end with no fall runs out while the other side is in
//      the match. While the other side is away the end stands and waits: the other leaves when
//      its grace runs out (and loses), or comes back and the end is judged afresh from then.
//      So a game killed, or cut off, before it reports its hero's fall loses, however late the
//      server sees its link drop.
// 3. Both sides ended and neither reported a fall: the fewer hit points last reported lose, and on
//    equal ones the side that ended first.
// A side that has ended or left hears nothing more of the match; a side that stays when the other
// has left hears that the other's hero fell and that the match is over. The match is gone once it
// is decided by a side leaving, or once both sides have ended or left.

namespace {
bool InTheMatch(const Match::Seat& seat) { return seat.link && !seat.ended && seat.leaving == Match::Leaving::No; }
bool Out(const Match::Seat& seat) { return seat.ended || seat.leaving == Match::Leaving::ForGood; }
}  // namespace

void GameServer::MatchEnd(GameSession& s) {
    int side = 0;
    Match* m = MatchOf(s, &side);
    if (!m) return;
    Match::Seat& seat = m->seats[side];
    seat.ended = true;
    if (m->firstToEnd < 0) m->firstToEnd = side;
    seats_.erase(seat.account);
    m->Vacate(side);
    s.Send(ResQuitArenaMessage{});
    if (m->winner >= 0) {
        if (Out(m->seats[1 - side])) EndMatch(*m);
        return;
    }
    if (!m->started) return Left(*m, side, "quit");
    if (m->seats[1 - side].ended) {
        int hp0 = m->seats[0].hp, hp1 = m->seats[1].hp;
        Decide(*m, hp0 != hp1 ? (hp0 > hp1 ? 0 : 1) : 1 - m->firstToEnd, "quit");
        return EndMatch(*m);
    }
    ArmWait(*m, side, limits_.matchEndWait);
}

void GameServer::Rejoin(const SessionPtr& s) {
    auto seat = seats_.find(s->account);
    if (seat == seats_.end()) return;
    Match& m = *matches_.at(seat->second);
    int side = m.SideOf(s->account);
    if (m.seats[side].link) return;
    Log::Info(Str("player ", s->account, " is back in match ", m.id));
    m.TakeSeat(side, s);
    if (m.seats[side].leaving == Match::Leaving::Maybe) ArmWait(m, side, limits_.rejoinGrace);
}

// The link in a seat dropped or was replaced by a new login: the seat waits for its grace.
void GameServer::Away(Match& m, int side) {
    m.Vacate(side);
    Match::Seat& seat = m.seats[side];
    if (Out(seat) || seat.leaving == Match::Leaving::Maybe) return;
    seat.leaving = Match::Leaving::Maybe;
    ArmWait(m, side, limits_.rejoinGrace);
}

// The side's game sent the match something: a player who came back is in the match again, and an
// end the other side made meanwhile is judged afresh.
void GameServer::PlaysOn(Match& m, int side) {
    Match::Seat& seat = m.seats[side];
    if (seat.leaving != Match::Leaving::Maybe) return;
    seat.leaving = Match::Leaving::No;
    StopWait(seat);
    if (m.winner < 0 && m.seats[1 - side].ended) ArmWait(m, 1 - side, limits_.matchEndWait);
}

void GameServer::ArmWait(Match& m, int side, std::chrono::milliseconds wait) {
    Match::Seat& seat = m.seats[side];
    const int round = ++seat.waitRound;
    seat.wait.expires_after(wait);
    seat.wait.async_wait([this, id = m.id, side, round](const asio::error_code& ec) {
        auto it = matches_.find(id);
        if (ec || it == matches_.end() || it->second->seats[side].waitRound != round) return;
        WaitOver(*it->second, side);
    });
}

void GameServer::StopWait(Match::Seat& seat) {
    ++seat.waitRound;
    seat.wait.cancel();
}

void GameServer::WaitOver(Match& m, int side) {
    const Match::Seat& seat = m.seats[side];
    if (seat.ended) {
        if (m.winner < 0 && InTheMatch(m.seats[1 - side])) Left(m, side, "quit");
    } else if (seat.leaving == Match::Leaving::Maybe) {
        Left(m, side, "away");
    }
}

// The side has left the match for good. May end the match: nothing of it is used after.
void GameServer::Left(Match& m, int side, const char* reason) {
    Match::Seat& seat = m.seats[side];
    StopWait(seat);
    seat.leaving = Match::Leaving::ForGood;
    Log::Info(Str("match ", m.id, ": ", seat.account, " left (", reason, ")"));
    m.Vacate(side);
    if (auto it = seats_.find(seat.account); it != seats_.end() && it->second == m.id) seats_.erase(it);
    if (m.winner < 0) {
        Decide(m, 1 - side, reason);
        return EndMatch(m);
    }
    if (Out(m.seats[1 - side])) EndMatch(m);
}

// The result, once: kept in the server's records with the ladder of both players moved by it. A
// winner whose opponent left sees the opponent's hero fall and hears the match is over.
void GameServer::Decide(Match& m, int winner, const char* reason) {
    if (m.winner >= 0) return;
    m.winner = winner;
    m.deadline.cancel();
    Log::Info(Str("match ", m.id, ": ", m.seats[winner].account, " won (", reason, ")"));
    if (std::string_view(reason) != "fall") {
        m.SendTo(winner, WithResult<ResOpponentHpMessage>(0));
        m.SendTo(winner, ResQuitArenaMessage{});
    }
    AccountStore::MatchRecord record;
    for (int side = 0; side < 2; ++side) {
        record.playerId[side] = m.seats[side].playerId;
        record.hp[side] = m.seats[side].hp;
    }
    record.mapId = m.mapId, record.turns = m.turns, record.winner = winner, record.reason = reason;
    auto ladders = std::make_shared<std::array<AccountStore::Ladder, 2>>();
    store_.Push({{}, [record, ladders](AccountStore& db) { *ladders = db.RecordMatch(record); },
                 [this, ladders, accounts = std::array{m.seats[0].account, m.seats[1].account}](bool committed) {
                     if (!committed) return Log::Warning("a match record did not reach the disk");
                     for (int side = 0; side < 2; ++side)
                         if (auto it = online_.find(accounts[side]); it != online_.end())
                             if (auto link = it->second.lock()) link->card.SetLadder((*ladders)[side]);
                 }});
}

void GameServer::EndMatch(Match& m) {
    for (int side = 0; side < 2; ++side) {
        m.Vacate(side);
        if (auto seat = seats_.find(m.seats[side].account); seat != seats_.end() && seat->second == m.id)
            seats_.erase(seat);
    }
    matches_.erase(m.id);
}

void GameServer::OnClosed(GameSession& session) {
    auto self = session.shared_from_this();
    int side = 0;
    if (Match* m = MatchOf(session, &side)) Away(*m, side);
    session.queued = false;
    if (session.loggedIn) {
        auto it = online_.find(session.account);
        if (it != online_.end() && it->second.lock() == self) online_.erase(it);
    }
    sessions_.erase(self);
}
