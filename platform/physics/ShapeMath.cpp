/*
 * Finds closest points between points, segments and oriented boxes, and tests two such boxes for
 * overlap, keeping no state between calls. Box functions work in the box's own frame, where
 * clamping to the half extents is enough, and hand points back in the caller's frame. That relies
 * on orthonormal rotations and half extents that are not negative. Closest distances are never
 * negative: a segment passing through a box gives zero, not a depth.
 */
#include "platform/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::ShapeMath {

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A segment shorter than about 1e-6 counts as a point, which keeps the division below away
    // from zero.
    if (length2 <= 1e-12f) return a;
    const float t = std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

Closest SegmentToSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
    // Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    constexpr float eps = 1e-12f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= eps && e <= eps) {
        s = t = 0.0f;
    } else if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no single closest pair and a denominator near zero, so s
            // starts at 0 and t follows from it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end of the second segment, the earlier s no longer fits, so
            // it is solved again for that end point.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    Closest closest;
    closest.onFirst = p1 + d1 * s;
    closest.onSecond = p2 + d2 * t;
    closest.distance = glm::length(closest.onFirst - closest.onSecond);
    return closest;
}

glm::vec3 ClosestOnBox(const ColliderVolume& box, const glm::vec3& point) {
    // The transpose undoes the rotation without a matrix inverse, as long as the rotation is
    // orthonormal.
    const glm::vec3 local = glm::transpose(box.rotation) * (point - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return box.center + box.rotation * clamped;
}

bool InsideBox(const ColliderVolume& box, const glm::vec3& point) {
    const glm::vec3 local = glm::transpose(box.rotation) * (point - box.center);
    // Points exactly on a face count as inside.
    return std::abs(local.x) <= box.halfExtents.x && std::abs(local.y) <= box.halfExtents.y &&
           std::abs(local.z) <= box.halfExtents.z;
}

Closest SegmentToBox(const glm::vec3& a, const glm::vec3& b, const ColliderVolume& box) {
    // In the box's frame the squared distance along the segment is a convex
    // piecewise quadratic whose pieces end where a coordinate crosses a face:
    // minimise each piece in closed form and keep the first smallest.
    const glm::mat3 toLocal = glm::transpose(box.rotation);
    const glm::vec3 p = toLocal * (a - box.center);
    const glm::vec3 d = toLocal * (b - a);
    const glm::vec3& h = box.halfExtents;
    const auto squaredAt = [&](float t) {
        const glm::vec3 point = p + d * t;
        const glm::vec3 outside = point - glm::clamp(point, -h, h);
        return glm::dot(outside, outside);
    };
    // A segment of almost no length skips the search and uses its midpoint.
    float t = 0.5f;
    if (glm::dot(b - a, b - a) > 1e-12f) {
        float breaks[8];
        int count = 0;
        breaks[count++] = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // A coordinate that doesn't change never crosses a face, and dividing by it would
            // fail. At most two crossings for each of three axes plus both ends fill the eight
            // slots.
            if (d[i] == 0.0f) continue;
            for (const float face : {-h[i], h[i]}) {
                const float at = (face - p[i]) / d[i];
                if (at > 0.0f && at < 1.0f) breaks[count++] = at;
            }
        }
        breaks[count++] = 1.0f;
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
        float best = std::numeric_limits<float>::infinity();
        for (int k = 0; k + 1 < count; ++k) {
            const float low = breaks[k];
            const float high = breaks[k + 1];
            // No coordinate crosses a face within a piece, so its middle tells which faces the
            // whole piece lies beyond.
            const float middle = (low + high) * 0.5f;
            float quadratic = 0.0f;
            float linear = 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float x = p[i] + d[i] * middle;
                if (x >= -h[i] && x <= h[i]) continue;
                const float face = x > h[i] ? h[i] : -h[i];
                quadratic += d[i] * d[i];
                linear += d[i] * (p[i] - face);
            }
            // The zero of the derivative, held within the piece. With half extent 1, p.x = -3 and
            // d.x = 6, the first piece has quadratic 36 and linear -12, giving t = 1/3, where the
            // segment enters the box. A piece wholly inside has quadratic 0 and takes its start.
            const float at = quadratic > 0.0f ? std::clamp(-linear / quadratic, low, high) : low;
            const float squared = squaredAt(at);
            if (squared < best) {
                best = squared;
                t = at;
            }
        }
    }
    Closest closest;
    closest.onFirst = a + (b - a) * t;
    closest.onSecond = ClosestOnBox(box, closest.onFirst);
    closest.distance = glm::length(closest.onFirst - closest.onSecond);
    return closest;
}

bool BoxesOverlap(const ColliderVolume& a, const ColliderVolume& b) {
    // Separating axis test over the 15 axes of two oriented boxes.
    glm::vec3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = a.rotation[i];
    for (int i = 0; i < 3; ++i) axes[count++] = b.rotation[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.rotation[i], b.rotation[j]);
            // Parallel edges give a cross product near zero that can't be normalised. Leaving it
            // out loses nothing then, as the face axes already cover that case.
            if (glm::dot(axis, axis) > 1e-10f) axes[count++] = glm::normalize(axis);
        }
    const glm::vec3 between = b.center - a.center;
    for (int k = 0; k < count; ++k) {
        const glm::vec3& axis = axes[k];
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::abs(glm::dot(a.rotation[i], axis));
            rb += b.halfExtents[i] * std::abs(glm::dot(b.rotation[i], axis));
        }
        // One axis with a gap proves the boxes apart. Touching counts as overlap: aligned boxes of
        // half extent 1 overlap at a centre distance of 2 but not at 2.1.
        if (std::abs(glm::dot(between, axis)) > ra + rb) return false;
    }
    return true;
}

}  // namespace Engine::ShapeMath
