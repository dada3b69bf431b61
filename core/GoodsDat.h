#pragma once

// A goods id with a count: a reward, a cost, a box-pool entry.
struct GoodsDat {
    int id = 0;
    int count = 0;

    GoodsDat() = default;
    GoodsDat(int p_id, int p_count) : id(p_id), count(p_count) {}
    bool operator==(const GoodsDat&) const = default;
};
