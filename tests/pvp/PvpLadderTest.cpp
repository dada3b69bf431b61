#include <gtest/gtest.h>

#include "net/PvpLadder.h"

namespace {

TEST(PvpLadderTest, OneMatchMovesTheRank) {
    struct Case {
        int dan, star;
        bool win;
        int wantDan, wantStar;
    };
    for (Case c : {
             Case{1, 0, true, 1, 1},     // a new account's first win
             Case{3, 4, true, 3, 5},     // the last star of a dan
             Case{3, 5, true, 4, 1},     // promotion
             Case{33, 5, true, 34, 1},   // promotion to the top dan
             Case{34, 5, true, 34, 6},   // the top dan has no star limit
             Case{34, 40, true, 34, 41},
             Case{1, 0, false, 1, 0},    // the first dan never drops below 0 stars
             Case{1, 2, false, 1, 1},
             Case{5, 3, false, 5, 2},
             Case{5, 0, false, 4, 4},    // demotion
             Case{2, 0, false, 1, 4},
             Case{34, 7, false, 34, 6},
             Case{34, 0, false, 33, 4},
         }) {
        SCOPED_TRACE(testing::Message() << c.dan << "/" << c.star << (c.win ? " win" : " loss"));
        EXPECT_EQ(PvpLadder::After({c.dan, c.star}, c.win), (PvpLadder::Rank{c.wantDan, c.wantStar}));
    }
}

}  // namespace
