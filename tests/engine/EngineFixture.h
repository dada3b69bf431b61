/*
 * Resets the engine on both sides of a test and offers a component that writes down the callbacks
 * it receives. The journal is one static list shared by the recorders, and it outlives a test, so
 * a fixture that compares it must empty it first.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

// A clean engine per test, stepped at an exact 60 Hz.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // A fixed seed makes random draws repeat from run to run.
        Random::InitState(7);
    }
    void TearDown() override { Engine::Reset(); }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Engine::Step(dt);
    }
};

// Records its callbacks into a shared journal as "name:Callback".
class Recorder : public Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    // AddComponent may run Awake and OnEnable before the caller can change this, so those notes
    // can still carry "r".
    std::string tagName = "r";
    int updates = 0;

protected:
    void Note(const char* what) { Journal().push_back(tagName + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
