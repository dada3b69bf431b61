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
