/*
 * Defines a plain colour value, opaque black by default, that can be blended and compared;
 * channels are stored as given, with no clamping to a range.
 */
#pragma once

#include <cmath>

namespace Engine {

// Linear RGBA colour with float channels.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // t is not clamped: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 1.5 gives 0.8. Alpha blends
    // like the colour channels, without premultiplying.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Channel-wise; NaN channels compare equal to NaN, as observable values need.
    friend bool operator==(const Color& x, const Color& y) {
        auto same = [](float p, float q) { return p == q || (std::isnan(p) && std::isnan(q)); };
        return same(x.r, y.r) && same(x.g, y.g) && same(x.b, y.b) && same(x.a, y.a);
    }
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

}  // namespace Engine
