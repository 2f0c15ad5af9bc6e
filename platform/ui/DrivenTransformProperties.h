/*
 * Defines a bit set of rectangle properties with the operators to combine and test it.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Which values of a RectTransform a layout component sets, so they are not
// the author's to change.
enum class DrivenTransformProperties : std::uint32_t {
    // Each single property owns one bit, so values combine without overlap: SizeDeltaX is 4096,
    // SizeDeltaY 8192 and SizeDelta 12288.
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
};

// A scoped enum has no built-in bitwise operators, so these go through the underlying integer.
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
// The result does not convert to bool; compare it with None to test for a property.
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

}  // namespace Engine
