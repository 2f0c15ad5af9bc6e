/*
 * Stores one corner and a size and derives the other edges and the centre from them on each call.
 */
#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}

    float XMin() const { return x; }
    float YMin() const { return y; }
    // Rect(-50, -20, 100, 40) ends at x = 50, y = 20.
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Exact float comparison of the four fields, without a tolerance.
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
