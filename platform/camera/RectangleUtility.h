#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/camera/RectanglePlane.h"
#include "platform/camera/Ray.h"

namespace Engine {

class Camera;

// Screen points against UI rectangles. The camera is the one of a canvas in
// camera mode; null stands for an overlay canvas, whose world units are screen
// pixels on the plane the screen looks at along +Z.
class RectangleUtility {
public:
    // A world position on the screen; overlay: its x and y as they are.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);

    // Where the screen point lands on the rectangle's plane. False when the
    // view runs parallel to the plane, or (camera mode) meets it behind the
    // camera; overlay takes the whole line through the point.
    static bool ScreenPointToWorldPointInRectangle(const RectanglePlane& rectangle, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec3& worldPoint);

    // The same point in the rectangle's local units, measured from its pivot.
    static bool ScreenPointToLocalPointInRectangle(const RectanglePlane& rectangle, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    // Corners in the order bottom left, top left, top right, bottom right.
    static bool ScreenPointToLocalPointInRectangle(const std::array<glm::vec3, 4>& worldCorners,
                                                   const glm::vec2& size, const glm::vec2& pivot,
                                                   const glm::vec2& screenPoint, const Camera* camera,
                                                   glm::vec2& localPoint);

    // Whether the screen point falls inside the corners: the lower edges count,
    // the upper ones do not.
    static bool RectangleContainsScreenPoint(const std::array<glm::vec3, 4>& worldCorners,
                                             const glm::vec2& screenPoint, const Camera* camera);
};

}  // namespace Engine
