#pragma once

// An equipment item the player has unlocked or made.
struct EquipmentDat {
    int id = 0;
    bool complete = false;
    int durability = 0;

    EquipmentDat() = default;
    explicit EquipmentDat(int p_id) : id(p_id) {}
    bool operator==(const EquipmentDat&) const = default;

    template <typename R, typename F>
    static void Members(R& r, F&& visit) {
        visit("id", r.id);
        visit("complete", r.complete);
        visit("durability", r.durability);
    }
};
