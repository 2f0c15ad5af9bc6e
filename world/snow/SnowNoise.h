#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

enum class NoiseType : std::int32_t { Fast = 0, Smooth = 1, Perlin = 2 };

// The hash noise of integer lattice points, 0 to 1.
struct RealtimeNoiseFunction {
    static constexpr std::uint32_t PRIME_X = 1619;
    static constexpr std::uint32_t PRIME_Y = 31337;
    static constexpr std::uint32_t PRIME_Z = 6971;
    static float Hash(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t seed);
};

// Value noise: the hash at the eight lattice corners around a point,
// interpolated linearly along x, then y, then z.
struct ImprovedNoiseFunction {
    static constexpr std::uint32_t PRIME_X = 1619;
    static constexpr std::uint32_t PRIME_Y = 31337;
    static constexpr std::uint32_t PRIME_Z = 6971;
    static constexpr std::uint32_t PRIME_SEED = 1013;
    static float Value(float x, float y, float z, std::int32_t seed);
};

// Where the authoring tool lays snow tiles: a grid of the tile mesh's size
// shrunk by the overlap, each point moved along its cell's diagonal by the
// placement noise, with a noise yaw and a noise height scale.
struct SnowPlacement {
    glm::vec3 meshSize{1.0f};
    float overlap = 0.35f;
    float noiseScale = 0.1f;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    NoiseType noiseType = NoiseType::Fast;

    glm::vec3 GetGridStepSize() const { return (1.0f - overlap) * meshSize; }
    float Noise(const glm::vec3& position, std::int32_t seed) const;
    glm::vec3 GetPointOnGrid(const glm::vec3& localPoint) const;
    float PositionToNoiseRotation(const glm::vec3& position, std::int32_t seed) const;
    glm::vec3 PositionToNoiseScale(const glm::vec3& position, std::int32_t seed) const;
};

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::NoiseType> {
    using T = Tundralis::Gameplay::NoiseType;
    static constexpr std::string_view Name = "NoiseType";
    static constexpr Brask::EnumMember<T> Members[] = {{T::Fast, "Fast"}, {T::Smooth, "Smooth"}, {T::Perlin, "Perlin"}};
};
