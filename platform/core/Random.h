#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The engine's random source. Integer ranges exclude the upper bound, float
// ranges include it. The static form shares one generator that the host and
// tests seed with InitState.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : _engine(seed) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }
    int NextRange(int minInclusive, int maxExclusive);
    float NextRange(float minInclusive, float maxInclusive);
    float NextValue();  // [0, 1]

    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static Random& Shared();

private:
    std::mt19937 _engine;
};

}  // namespace Engine
