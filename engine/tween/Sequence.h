#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

// Tweens and callbacks laid out on one timeline. Append places at the end, Join beside the last
// appended (same start), Insert at a time. The sequence owns its children: add it to the manager
// (Tweens::Play), not them. Its own ease is linear; loops and yoyo apply to the whole timeline.
class Sequence : public Tween {
public:
    Sequence();

    Sequence* Append(TweenHandle t);
    Sequence* Join(TweenHandle t);
    Sequence* Insert(float atTime, TweenHandle t);
    Sequence* AppendInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> fn);
    Sequence* InsertCallback(float atTime, std::function<void()> fn);

protected:
    void Apply(float eased) override;

private:
    struct Item {
        double start;
        TweenHandle tween;  // null for a callback
        std::function<void()> callback;
    };
    void Place(double start, TweenHandle t);
    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double cursor_ = -1.0;  // timeline position of the last step, -1 before the first
};
