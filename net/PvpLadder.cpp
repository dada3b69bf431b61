/*
 * Moves a copy of the given rank by one match: a win at dan 3 with 5 stars gives dan 4 with 1.
 */
#include "net/PvpLadder.h"

PvpLadder::Rank PvpLadder::After(Rank r, bool win) {
    if (win) {
        ++r.star;
        if (r.star > kStarsPerDan && r.dan < kTopDan) {
            ++r.dan;
            r.star = 1;
        }
    } else if (r.star > 0) {
        --r.star;
    } else if (r.dan > kFirstDan) {
        --r.dan;
        r.star = kStarsAfterDemotion;
    }
    return r;
}
