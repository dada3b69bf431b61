/*
 * Draws random numbers from 64-bit Mersenne Twister engines: one shared by the static calls, and
 * one inside each separate generator. A draw advances its engine, so the same seed gives the same
 * results only when the calls come in the same order. Starting a new generator also takes one draw
 * from the shared engine.
 */
#include "engine/random/Random.h"

#include <cmath>

namespace {
uint64_t g_seed = 20261227;
std::mt19937_64& Engine() {
    static std::mt19937_64 e(g_seed);
    return e;
}
}  // namespace

int RandomGenerator::Next(int maxExclusive) { return Next(0, maxExclusive); }

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

double RandomGenerator::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void Random::InitState(uint64_t seed) {
    // Kept for seed(), which reports the start of the sequence, not its current position.
    g_seed = seed;
    Engine().seed(seed);
}

uint64_t Random::seed() { return g_seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    // The distribution requires low <= high, so an empty range returns before it and consumes no
    // draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Inclusive of both ends: draw on a fine integer grid.
    constexpr uint32_t kSteps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(Engine());
    return minInclusive + (maxInclusive - minInclusive) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, the circle
    // holding a quarter of the area.
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

RandomGenerator Random::NewGenerator() { return RandomGenerator(Engine()()); }
