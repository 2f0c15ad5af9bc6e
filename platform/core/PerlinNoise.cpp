/*
 * Computes 2D gradient noise from a shuffled table built on first use. Sample finds the lattice
 * cell around a point, hashes its four corners through the table and blends the corner gradients
 * by faded weights. The shuffle starts from a constant, so equal coordinates give equal values in
 * every run.
 */
#include "platform/core/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// A permutation of 0..255 shuffled once by a fixed linear congruential sequence.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        // Doubled so that nested lookups need no second wrap: the largest index, p[xi + 1] + yi +
        // 1, is 255 + 255 + 1 = 511.
        std::array<std::uint8_t, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();  // fixed for the process
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float PerlinNoise::Sample(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask also wraps negative cells: -1 becomes 255, so the pattern repeats every 256 units.
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255), yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const auto& p = Permutation();
    const float u = Fade(dx), v = Fade(dy);
    const float n00 = Gradient(p[p[xi] + yi], dx, dy);
    const float n10 = Gradient(p[p[xi + 1] + yi], dx - 1, dy);
    const float n01 = Gradient(p[p[xi] + yi + 1], dx, dy - 1);
    const float n11 = Gradient(p[p[xi + 1] + yi + 1], dx - 1, dy - 1);
    const float nx0 = n00 + (n10 - n00) * u, nx1 = n01 + (n11 - n01) * u;
    const float value = nx0 + (nx1 - nx0) * v;  // about -1..1
    // At a lattice point dx, dy, u and v are 0, so value is 0 and this returns 0.5.
    return value * 0.5f + 0.5f;
}

}  // namespace Engine
