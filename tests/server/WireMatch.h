#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "net/MatchMessages.h"
#include "tests/server/WireClient.h"

// The opening of a match played by two bare links, as the game's screens would send it.
namespace WireMatch {

// `first` queues, `second` comes and both hear of the pairing.
inline void Pair(WireClient& first, WireClient& second) {
    first.Send(NetworkFrame::ReqStartMatchingMessage{});
    auto queued = first.Expect<NetworkFrame::ResMatchingResultMessage>();
    ASSERT_TRUE(queued);
    ASSERT_EQ(queued->Result, 0);
    second.Send(NetworkFrame::ReqStartMatchingMessage{});
    ASSERT_TRUE(first.Expect<NetworkFrame::ResMatchingDataMessage>());
    ASSERT_TRUE(second.Expect<NetworkFrame::ResMatchingDataMessage>());
}

// The first-move mini-game, won by `winner` (90 against 40). With `winnerId` given, both links
// must be told that player moves first.
inline void PlayFirstMove(WireClient& winner, WireClient& loser, int64_t winnerId = 0) {
    for (auto [link, score] : {std::pair{&winner, 90}, std::pair{&loser, 40}}) {
        NetworkFrame::ReqStartMiniGameScoreMessage m;
        m.Result = score;
        link->Send(m);
    }
    winner.Send(NetworkFrame::ReqStartMiniGameReadyMessage{});
    loser.Send(NetworkFrame::ReqStartMiniGameReadyMessage{});
    for (WireClient* link : {&winner, &loser}) {
        auto first = link->Expect<NetworkFrame::ResStartMiniGameFirstPlayerMessage>();
        ASSERT_TRUE(first);
        if (winnerId != 0) {
            ASSERT_EQ(first->Result, winnerId);
        }
        ASSERT_TRUE(link->Expect<NetworkFrame::ResStartMiniGameReadyMessage>());
    }
}

}  // namespace WireMatch
