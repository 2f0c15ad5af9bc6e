/*
 * Turns a position and a seed into repeatable noise and uses it to lay out snow tiles.
 * SnowPlacement::Noise scales the position and picks the plain hash, the interpolated hash or the
 * engine's Perlin sample; the grid point, the yaw and the height scale all draw on it. No state is
 * kept here between calls.
 */
#include "world/snow/SnowNoise.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PerlinNoise.h"

namespace Tundralis::Gameplay {

namespace {

// Times 1000, truncated toward zero, kept inside the 32-bit range.
std::int32_t Lattice(float value) {
    // Doubles hold the product exactly enough for large coordinates; 0.0129 becomes 12 and -0.0129
    // becomes -12.
    const double scaled = std::trunc(static_cast<double>(value) * 1000.0);
    // NaN is the one value unequal to itself; it would slip through the clamp and make the integer
    // cast undefined.
    if (!(scaled == scaled)) return 0;
    return static_cast<std::int32_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

}  // namespace

float RealtimeNoiseFunction::Hash(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t seed) {
    // The mixing is done unsigned because it overflows on purpose: unsigned wraps, signed overflow
    // would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(seed) ^ (static_cast<std::uint32_t>(x) * PRIME_X) ^
                      (static_cast<std::uint32_t>(y) * PRIME_Y) ^ (static_cast<std::uint32_t>(z) * PRIME_Z);
    h *= 16777619u;
    h ^= h << 13;
    h = h * h * h * 60493u;
    // The shifted part has 19 bits and the masked part 24, so their XOR fits in 24 bits and the
    // quotient stays within 0 to 1, both ends possible.
    return static_cast<float>((h >> 13) ^ (h & 16777215u)) / 16777215.0f;
}

float ImprovedNoiseFunction::Value(float x, float y, float z, std::int32_t seed) {
    const float fx0 = std::floor(x), fy0 = std::floor(y), fz0 = std::floor(z);
    const auto x0 = static_cast<std::int32_t>(fx0), y0 = static_cast<std::int32_t>(fy0),
               z0 = static_cast<std::int32_t>(fz0);
    // Floor rather than truncation keeps cells below zero in line: x = -0.25 lies in cell -1 with
    // fraction 0.75.
    const float fx = std::clamp(x - fx0, 0.0f, 1.0f), fy = std::clamp(y - fy0, 0.0f, 1.0f),
                fz = std::clamp(z - fz0, 0.0f, 1.0f);
    float corner[8];
    // The bits of k pick the corner: k = 5 is binary 101, so x and z take their upper neighbour
    // and y does not.
    for (int k = 0; k < 8; ++k)
        corner[k] = RealtimeNoiseFunction::Hash(x0 + (k & 1), y0 + ((k >> 1) & 1), z0 + ((k >> 2) & 1), seed);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(corner[0], corner[1], fx), x10 = lerp(corner[2], corner[3], fx);
    const float x01 = lerp(corner[4], corner[5], fx), x11 = lerp(corner[6], corner[7], fx);
    return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz);
}

float SnowPlacement::Noise(const glm::vec3& position, std::int32_t seed) const {
    const glm::vec3 p = position * noiseScale;
    switch (noiseType) {
        case NoiseType::Perlin:
            // This choice ignores both the height and the seed.
            return Engine::PerlinNoise::Sample(p.x, p.z);
        case NoiseType::Smooth:
            return ImprovedNoiseFunction::Value(p.x, p.y, p.z, seed);
        default:
            return RealtimeNoiseFunction::Hash(Lattice(p.x), Lattice(p.y), Lattice(p.z), seed);
    }
}

glm::vec3 SnowPlacement::GetPointOnGrid(const glm::vec3& localPoint) const {
    const glm::vec3 step = GetGridStepSize();
    // With a mesh size of 1 and an overlap of 0.35 the step is 0.65: x = 1.5 snaps to 1.3, and
    // noise 0.5 then moves it to 1.625. The step must not be zero.
    const float x = step.x * std::floor(localPoint.x / step.x);
    const float z = step.z * std::floor(localPoint.z / step.z);
    // Sampled at the cell's corner, so points of one cell at the same height land on the same
    // spot.
    const float n = Noise({x, localPoint.y, z}, 1);
    return {x + step.x * n, localPoint.y, z + step.z * n};
}

float SnowPlacement::PositionToNoiseRotation(const glm::vec3& position, std::int32_t seed) const {
    return Noise(position, seed) * 360.0f;
}

glm::vec3 SnowPlacement::PositionToNoiseScale(const glm::vec3& position, std::int32_t seed) const {
    // With scales 1 and 3, noise 0.25 gives a height of 1.5; the clamp holds the noise to that
    // range.
    return {1.0f, minScale + (maxScale - minScale) * std::clamp(Noise(position, seed), 0.0f, 1.0f), 1.0f};
}

}  // namespace Tundralis::Gameplay
