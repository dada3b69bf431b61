#pragma once
#include <cstdint>
#include <random>

#include "engine/math/Vector.h"

// A generator of its own, for code that asks for "a new generator". Made from the process-wide
// source so that a fixed seed reproduces everything.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : engine_(seed) {}
    // 0 <= result < maxExclusive (0 when maxExclusive <= 0).
    int Next(int maxExclusive);
    // minInclusive <= result < maxExclusive (minInclusive when the range is empty).
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();

private:
    std::mt19937_64 engine_;
};

// The process-wide random source.
class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // Upper-exclusive; returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Both ends inclusive.
    static float Range(float minInclusive, float maxInclusive);
    // In [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static RandomGenerator NewGenerator();
};
