/*
 * Derives new colours from a given one without clamping any channel.
 */
#include "framework/ColorExtensions.h"

#include <cmath>

namespace Brask {

Engine::Color ColorExtensions::ToHDR(const Engine::Color& color, float intensity) {
    // Intensity counts doublings: 0 keeps the colour, 2 multiplies by 4, -1 halves.
    const float factor = std::pow(2.0f, intensity);
    return {color.r * factor, color.g * factor, color.b * factor, 1.0f};
}

Engine::Color ColorExtensions::SetAlpha(const Engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Brask
