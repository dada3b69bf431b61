/*
 * Times turning one large turn report into bytes and back, with no socket involved. The report is
 * built once, outside the timed loops. Decoding reads the request's bytes as
 * ResOpponentAtkEndMessage, so the two message types must keep the same layout.
 */
#include <benchmark/benchmark.h>

#include "net/MatchMessages.h"

using namespace NetworkFrame;

namespace {

// A full turn record: an end-of-turn report with a board's worth of angry enemies and actions.
ReqPlayerAtkEndMessage FullTurn() {
    ReqPlayerAtkEndMessage m;
    std::vector<PlayerSelectItemPathInfo> anger;
    std::vector<EnemyEliteInfo> actions;
    // 11 rows of 7 give 77 entries in each list.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 7; ++c) {
            anger.emplace_back(r, c);
            EnemyEliteInfo a;
            // Cycles through 4001 to 4014: row 2, column 3 is entry 17, which gives 4004.
            a.EnemyEliteID = 4001 + (r * 7 + c) % 14;
            a.EnemyEliteOldPath = {r, c};
            a.EnemyEliteNewPath = {r + 1, c};
            actions.push_back(a);
        }
    m.EnemyInfo.SetEnemyAngerList(std::move(anger));
    m.EnemyInfo.SetEnemyEliteMoveList(std::move(actions));
    return m;
}

void BM_EncodeFullTurn(benchmark::State& state) {
    ReqPlayerAtkEndMessage m = FullTurn();
    uint8_t buffer[10240];
    for (auto _ : state) {
        // A new stream each pass starts writing at the front of the same buffer.
        ByteStream s(buffer, sizeof buffer);
        m.Serialize(s);
        benchmark::DoNotOptimize(s.Length());
    }
}
BENCHMARK(BM_EncodeFullTurn);

void BM_DecodeFullTurn(benchmark::State& state) {
    ByteStream encoded;
    FullTurn().Serialize(encoded);
    std::vector<uint8_t> bytes = encoded.ToVector();
    for (auto _ : state) {
        ByteStream s = ByteStream::View(bytes.data(), bytes.size());
        // Made anew each pass, so building its lists is part of the decoding time.
        ResOpponentAtkEndMessage m;
        m.Deserialize(s);
        benchmark::DoNotOptimize(m.EnemyInfo.GetEnemyEliteMoveList().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeFullTurn);

}  // namespace
