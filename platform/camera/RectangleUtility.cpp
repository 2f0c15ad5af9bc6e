/*
 * Casts a ray through a screen point, intersects it with a rectangle's plane and turns the hit
 * into local coordinates or a containment answer. Corner-based calls first build a RectanglePlane
 * and then go through the same plane and local steps, so these queries share one intersection
 * rule. Output points are written only when the step that computes them succeeds, so callers must
 * check the result before using them.
 */
#include "platform/camera/RectangleUtility.h"

#include <cmath>

#include "platform/camera/Camera.h"

namespace Engine {

glm::vec2 RectangleUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (camera == nullptr) return {world.x, world.y};
    return glm::vec2(camera->WorldToScreenPoint(world));
}

bool RectangleUtility::ScreenPointToWorldPointInRectangle(const RectanglePlane& rectangle,
                                                          const glm::vec2& screenPoint, const Camera* camera,
                                                          glm::vec3& worldPoint) {
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screenPoint)
                                      : Ray(glm::vec3(screenPoint, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 normal = rectangle.Normal();
    const float along = glm::dot(ray.direction, normal);
    // The normal is a cross product and need not have unit length, so the limit scales with it. A
    // collapsed rectangle has a zero normal, and 0 <= 0 refuses it before the division.
    if (std::abs(along) <= 1e-7f * glm::length(normal)) return false;
    const float enter = glm::dot(rectangle.origin - ray.origin, normal) / along;
    // The overlay ray starts at z = 0, so a rectangle at z = -5 gives enter = -5 and still counts
    // as hit.
    if (camera != nullptr && enter < 0.0f) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectangleUtility::ScreenPointToLocalPointInRectangle(const RectanglePlane& rectangle,
                                                          const glm::vec2& screenPoint, const Camera* camera,
                                                          glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rectangle, screenPoint, camera, world)) return false;
    return rectangle.WorldToLocal(world, localPoint);
}

bool RectangleUtility::ScreenPointToLocalPointInRectangle(const std::array<glm::vec3, 4>& worldCorners,
                                                          const glm::vec2& size, const glm::vec2& pivot,
                                                          const glm::vec2& screenPoint, const Camera* camera,
                                                          glm::vec2& localPoint) {
    return ScreenPointToLocalPointInRectangle(RectanglePlane::FromWorldCorners(worldCorners, size, pivot),
                                              screenPoint, camera, localPoint);
}

bool RectangleUtility::RectangleContainsScreenPoint(const std::array<glm::vec3, 4>& worldCorners,
                                                    const glm::vec2& screenPoint, const Camera* camera) {
    if (camera == nullptr) {
        // Without a camera the point meets the rectangle's plane at its own x
        // and y, so a point well outside the corners' box is outside (pointer
        // rays test many rectangles; most are far from the finger).
        glm::vec2 low(worldCorners[0]), high(worldCorners[0]);
        for (const glm::vec3& corner : worldCorners) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        // Slack keeps rounding from rejecting what the finer test below would accept: a box 100
        // wide gets 100 * 0.0001 + 0.001 = 0.011.
        const glm::vec2 margin = (high - low) * 1e-4f + glm::vec2(1e-3f);
        if (screenPoint.x < low.x - margin.x || screenPoint.x > high.x + margin.x || screenPoint.y < low.y - margin.y ||
            screenPoint.y > high.y + margin.y)
            return false;
    }
    // In units of the rectangle itself: 0..1 along each edge.
    glm::vec2 fraction;
    // Size 1 and pivot 0 make local coordinates edge fractions: with an upright overlay rectangle
    // from x = 100 to 300, screen x 150 gives 0.25.
    const RectanglePlane unit = RectanglePlane::FromWorldCorners(worldCorners, glm::vec2(1.0f), glm::vec2(0.0f));
    if (!ScreenPointToLocalPointInRectangle(unit, screenPoint, camera, fraction)) return false;
    return fraction.x >= 0.0f && fraction.x < 1.0f && fraction.y >= 0.0f && fraction.y < 1.0f;
}

}  // namespace Engine
