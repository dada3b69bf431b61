#include <gtest/gtest.h>

#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/PlayerInfo.h"
#include "net/RankMessages.h"
#include "net/SaveMessages.h"
#include "net/WireError.h"

using namespace NetworkFrame;

namespace {

using Bytes = std::vector<uint8_t>;

// Gives every field a distinct value and every list two items, through the objects' own field lists.
struct Filler {
    int next = 1;
    void operator()(int32_t& v) { v = -(next++) * 1000; }
    void operator()(int64_t& v) { v = (int64_t{1} << 40) + next++; }
    void operator()(std::string& v) { v = "f\xC3\xA9ld" + std::to_string(next++); }
    template <typename T>
    void operator()(std::vector<T>& list) {
        list.assign(2, T{});
        for (T& item : list) (*this)(item);
    }
    template <typename T>
        requires std::is_base_of_v<IMessageSerialize, T>
    void operator()(T& record) {
        record.Fields(*this);
    }
};

template <typename T>
Bytes Encode(const T& value) {
    ByteStream s;
    value.Serialize(s);
    return s.ToVector();
}

template <typename T>
T Decode(const Bytes& bytes) {
    T value;
    ByteStream s = ByteStream::View(bytes.data(), bytes.size());
    value.Deserialize(s);
    return value;
}

template <typename T>
class EveryMessage : public ::testing::Test {};

using Messages = ::testing::Types<
    ReqKeepAliveMessage, ReqServerTimeMessage, ResKeepAliveMessage, ResLoginResultMessage, ResServerTimeMessage,
    ReqLoginMessage, ReqCreateAccountMessage, ReqDeleteAccountMessage, ResDeleteAccountMessage,
    ResCreateAccountMessage, ResCloseGameServerMessage, ResCreateAccountResultMessage, ReqSavePlayerMessage,
    ResPlayerBaseInfoMessage, ResSavePlayerResultMessage, ReqRankListMessage, ReqUpdateRankMessage,
    ResRankListMessage, ReqStartMatchingMessage, ReqCancelMatchingMessage, ReqStartMatchingAiMessage,
    ReqStartMiniGameReadyMessage, ReqOpponentAtkEndMessage, ReqMatchEndMessage, ReqStartMiniGameScoreMessage,
    ReqPlayerHpMessage, ResMatchingResultMessage, ResCancelMatchingMessage, ResStartMiniGameScoreMessage,
    ResStartMiniGameReadyMessage, ResOpponentHpMessage, ResNextRoundMessage, ResQuitArenaMessage,
    ReqPlayerDoAtkMessage, ReqPlayerAtkEndMessage, ResMatchingDataMessage, ResStartMiniGameFirstPlayerMessage,
    ResOpponentDoAtkMessage, ResOpponentAtkEndMessage, ResStartMatchingAiMessage, PlayerInfo>;
TYPED_TEST_SUITE(EveryMessage, Messages);

// Round trip: the decoded copy encodes to the same bytes, consumes the whole body, and a body cut
// short by one byte fails instead of reading zeros.
TYPED_TEST(EveryMessage, RoundTripsAndRefusesATruncatedBody) {
    TypeParam original;
    Filler filler;
    original.Fields(filler);
    Bytes bytes = Encode(original);

    TypeParam copy;
    ByteStream r = ByteStream::View(bytes.data(), bytes.size());
    copy.Deserialize(r);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(Encode(copy), bytes);

    if (!bytes.empty()) {
        TypeParam cut;
        ByteStream shorter = ByteStream::View(bytes.data(), bytes.size() - 1);
        EXPECT_THROW(cut.Deserialize(shorter), WireError);
    }
}

TEST(Messages, IdsFollowTheTable) {
    const std::pair<int, int> cases[] = {
        {ReqKeepAliveMessage{}.GetId(), 100100},         {ReqLoginMessage{}.GetId(), 100101},
        {ReqServerTimeMessage{}.GetId(), 100102},        {ReqCreateAccountMessage{}.GetId(), 100103},
        {ReqDeleteAccountMessage{}.GetId(), 100104},     {ReqSavePlayerMessage{}.GetId(), 200101},
        {ReqStartMatchingMessage{}.GetId(), 400100},     {ReqCancelMatchingMessage{}.GetId(), 400101},
        {ReqStartMatchingAiMessage{}.GetId(), 400101},   {ReqPlayerAtkEndMessage{}.GetId(), 400108},
        {ReqRankListMessage{}.GetId(), 500100},          {ReqUpdateRankMessage{}.GetId(), 500101},
        {ResCloseGameServerMessage{}.GetId(), 100205},   {ResCreateAccountResultMessage{}.GetId(), 100205},
        {ResPlayerBaseInfoMessage{}.GetId(), 200201},    {ResStartMatchingAiMessage{}.GetId(), 400211},
        {ResRankListMessage{}.GetId(), 500200},
    };
    for (auto [id, expected] : cases) EXPECT_EQ(id, expected);
}

TEST(Messages, TurnRecordsHaveTheirByteLayout) {
    ReqPlayerDoAtkMessage emptyPath;
    emptyPath.PlayerAtkInfo.EquipID = 2003;
    EXPECT_EQ(Encode(emptyPath), (Bytes{0, 0, 0x07, 0xD3, 0, 0}));

    EnemyInfo endOfTurn;
    EnemyEliteInfo end;
    end.EnemyEliteID = -888;
    endOfTurn.SetEnemyEliteMoveList({end});
    EXPECT_EQ(Encode(endOfTurn), (Bytes{0, 0, 0, 1, 0xFF, 0xFF, 0xFC, 0x88, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0}));

    ResRankListMessage noRows;
    EXPECT_EQ(Encode(noRows), (Bytes{0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    ResStartMiniGameFirstPlayerMessage first;
    first.Result = int64_t{1} << 33;  // a player id that does not fit 32 bits
    EXPECT_EQ(Encode(first), (Bytes{0, 0, 0, 2, 0, 0, 0, 0}));
}

// Each record and message written with distinct values, against bytes written out by hand from
// the wire table: a field out of order, a long written as an int or a missing count shows here.
// (The round trip above writes and reads through the same field list, so it cannot.)
TEST(Messages, RecordsAreWrittenFieldByFieldInWireOrder) {
    PlayerArenaInfo arena;
    arena.PlayerId = 0x0102030405060708;
    arena.PlayerName = "Bo";
    arena.CardBg = 3, arena.PathIcon = 4, arena.HeadPortrait = 5, arena.HeadPortraitBox = 6, arena.PlayerTitle = 7;
    arena.Pvp_1v1_success = 8, arena.Pvp_1v1_fail = 9, arena.Pvp_1v1_level = 10, arena.Pvp_1v1_star = 11;
    arena.MapID = 12, arena.PlayerIndex = -2;

    RankInfo rank;
    rank.PlayerId = -1;
    rank.PlayerName = "\xC3\xA9";  // two bytes of UTF-8: the count is in bytes
    rank.CardBg = 3, rank.HeadPortrait = 4, rank.HeadPortraitBox = 5, rank.Dan = 6, rank.Star = 7;
    rank.Win = 8, rank.Fail = 9, rank.RankIndex = 10, rank.PlayerTitle = 0x0B0C0D0E;

    ReqCreateAccountMessage create;
    create.Account = "ab";
    create.Password = "";
    create.Platform = "And";
    create.ServerId = 4;
    create.Data = "Z";
    create.Tourist = 1;

    // One step of a gem stone's move: its marker in the anger list, its old and new cell.
    ReqPlayerAtkEndMessage step;
    EnemyInfo& info = step.EnemyInfo;
    info.SetEnemyAngerList({{5026, -888}});
    EnemyEliteInfo move;
    move.EnemyEliteID = 5026;
    move.EnemyEliteOldPath = {3, 4};
    move.EnemyEliteNewPath = {2, 6};
    info.SetEnemyEliteMoveList({move});

    ReqPlayerDoAtkMessage attack;
    attack.PlayerAtkInfo.EquipID = 2003;
    attack.PlayerAtkInfo.SetSelectList({{1, 2}, {0, 3}});

    const struct {
        const char* name;
        Bytes encoded;
        Bytes expected;
    } cases[] = {
        {"PlayerArenaInfo", Encode(arena),
         {1, 2, 3, 4, 5, 6, 7, 8,           // PlayerId, a long
          0, 0, 0, 2, 'B', 'o',             // PlayerName
          0, 0, 0, 3, 0, 0, 0, 4,           // CardBg, PathIcon
          0, 0, 0, 5, 0, 0, 0, 6,           // HeadPortrait, HeadPortraitBox
          0, 0, 0, 7,                       // PlayerTitle
          0, 0, 0, 8, 0, 0, 0, 9,           // Pvp_1v1_success, Pvp_1v1_fail
          0, 0, 0, 10, 0, 0, 0, 11,         // Pvp_1v1_level, Pvp_1v1_star
          0, 0, 0, 12, 0xFF, 0xFF, 0xFF, 0xFE}},  // MapID, PlayerIndex
        {"RankInfo", Encode(rank),
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // PlayerId
          0, 0, 0, 2, 0xC3, 0xA9,                          // PlayerName
          0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5,              // CardBg, HeadPortrait, HeadPortraitBox
          0, 0, 0, 6, 0, 0, 0, 7,                          // Dan, Star
          0, 0, 0, 8, 0, 0, 0, 9,                          // Win, Fail
          0, 0, 0, 10, 0x0B, 0x0C, 0x0D, 0x0E}},           // RankIndex, PlayerTitle
        {"ReqCreateAccountMessage", Encode(create),
         {0, 0, 0, 2, 'a', 'b',       // Account
          0, 0, 0, 0,                 // Password, empty
          0, 0, 0, 3, 'A', 'n', 'd',  // Platform
          0, 0, 0, 4,                 // ServerId
          0, 0, 0, 1, 'Z',            // Data
          0, 0, 0, 1}},               // Tourist
        {"ReqPlayerAtkEndMessage", Encode(step),
         {0, 1, 0, 0, 0x13, 0xA2, 0xFF, 0xFF, 0xFC, 0x88,  // anger list: one {5026, -888}
          0, 1,                                            // move list: one action
          0, 0, 0x13, 0xA2,                                // EnemyEliteID 5026
          0, 0, 0, 3, 0, 0, 0, 4,                          // old cell, inline
          0, 0, 0, 2, 0, 0, 0, 6}},                        // new cell, inline
        {"ReqPlayerDoAtkMessage", Encode(attack),
         {0, 0, 0x07, 0xD3,           // EquipID 2003
          0, 2,                       // two cells, in link order
          0, 0, 0, 1, 0, 0, 0, 2,     // High, Wide
          0, 0, 0, 0, 0, 0, 0, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.encoded, c.expected) << c.name;

    // The server's records read back from the same hand-written bytes.
    auto readArena = Decode<PlayerArenaInfo>(cases[0].expected);
    EXPECT_EQ(readArena.PlayerId, arena.PlayerId);
    EXPECT_EQ(readArena.PathIcon, 4);
    EXPECT_EQ(readArena.MapID, 12);
    EXPECT_EQ(readArena.PlayerIndex, -2);
    auto readRank = Decode<RankInfo>(cases[1].expected);
    EXPECT_EQ(readRank.PlayerName, rank.PlayerName);
    EXPECT_EQ(readRank.RankIndex, 10);
    EXPECT_EQ(readRank.PlayerTitle, 0x0B0C0D0E);
}

TEST(Messages, NegativeListCountReadsAsEmptyList) {
    Bytes bytes = {0, 0, 0, 5, 0xFF, 0xFF};
    ByteStream r = ByteStream::View(bytes.data(), bytes.size());
    PlayerAtkInfo info;
    info.SetSelectList({{1, 2}});
    info.Deserialize(r);
    EXPECT_EQ(info.EquipID, 5);
    EXPECT_TRUE(info.GetSelectList().empty());
}

TEST(Messages, ListsLongerThanTheWireAllowsAreRefused) {
    PlayerAtkInfo info;
    info.SetSelectList(std::vector<PlayerSelectItemPathInfo>(32768));
    ByteStream s;
    EXPECT_THROW(info.Serialize(s), WireError);
}

}  // namespace
