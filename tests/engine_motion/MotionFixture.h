#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

// A clean engine per test, stepped at an exact 60 Hz, with a journal of what happened.
class MotionTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    void SetUp() override {
        Engine::Reset();
        Random::InitState(7);
        journal.clear();
    }
    void TearDown() override { Engine::Reset(); }
    static void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) Engine::Step(dt);
    }
    // Steps until `done` or `maxFrames`; answers the frames stepped.
    template <typename Pred>
    static int StepUntil(Pred done, int maxFrames = 10000) {
        int n = 0;
        while (!done() && n < maxFrames) {
            Step();
            ++n;
        }
        return n;
    }
    void Note(const std::string& s) { journal.push_back(s); }
    std::vector<std::string> journal;
};
