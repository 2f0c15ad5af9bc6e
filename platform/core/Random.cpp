#include "platform/core/Random.h"

namespace Engine {

int Random::NextRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned width keeps the full int span from overflowing.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t pick = static_cast<std::uint64_t>(_engine()) % span;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(pick));
}

float Random::NextRange(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * NextValue();
}

float Random::NextValue() {
    // Both ends reachable, as the engine's value is.
    return static_cast<float>(static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max()));
}

Random& Random::Shared() {
    static Random shared;  // one generator per process; reseeded by the host
    return shared;
}

void Random::InitState(std::uint32_t seed) { Shared().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().NextRange(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Shared().NextRange(minInclusive, maxInclusive); }
float Random::Value() { return Shared().NextValue(); }

}  // namespace Engine
