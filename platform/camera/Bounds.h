#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box by its centre and half size. Built from a centre and a
// full size, as the engine's box is.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size, never negative for a valid box

    Bounds() = default;
    Bounds(const glm::vec3& boxCenter, const glm::vec3& size) : center(boxCenter), extents(size * 0.5f) {}

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        Bounds box;
        box.SetMinMax(min, max);
        return box;
    }

    glm::vec3 GetSize() const { return extents * 2.0f; }
    void SetSize(const glm::vec3& size) { extents = size * 0.5f; }
    glm::vec3 GetMin() const { return center - extents; }
    glm::vec3 GetMax() const { return center + extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Both tests include the faces.
    bool Contains(const glm::vec3& point) const {
        const glm::vec3 min = GetMin(), max = GetMax();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
    bool Intersects(const Bounds& other) const {
        const glm::vec3 min = GetMin(), max = GetMax(), otherMin = other.GetMin(), otherMax = other.GetMax();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }

    void Encapsulate(const glm::vec3& point) { SetMinMax(glm::min(GetMin(), point), glm::max(GetMax(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
    }
    // Grows the size (not the half size) by `amount` on every axis.
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
    void Expand(const glm::vec3& amount) { extents += amount * 0.5f; }

    glm::vec3 ClosestPoint(const glm::vec3& point) const { return glm::clamp(point, GetMin(), GetMax()); }
    float SqrDistance(const glm::vec3& point) const {
        const glm::vec3 offset = point - ClosestPoint(point);
        return glm::dot(offset, offset);
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
