#pragma once

// The match ladder: a dan from 1 to kTopDan and stars within it. Below the top dan a win past
// kStarsPerDan stars promotes to the next dan with one star; at the top dan stars have no limit.
// A loss takes a star; at no stars it demotes to the dan below with kStarsAfterDemotion stars,
// except at dan 1, which never loses more.
class PvpLadder {
public:
    static constexpr int kFirstDan = 1;
    static constexpr int kTopDan = 34;
    static constexpr int kStarsPerDan = 5;
    static constexpr int kStarsAfterDemotion = 4;

    struct Rank {
        int dan = kFirstDan;
        int star = 0;
        bool operator==(const Rank&) const = default;
    };

    // The rank after one match from `before`.
    static Rank After(Rank before, bool win);
};
