#pragma once

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {

class GameObject;
class Camera;

// What one pointer (a finger, or a tap the host delivers) is doing, handed to
// every pointer handler. Objects are held weakly: a handler may destroy them.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};       // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};
    float clickTime = 0.0f;      // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the drag receiver of this press

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }

    // A handler may mark the event as consumed.
    void Use() { _used = true; }
    bool IsUsed() const { return _used; }
    void Reset() { _used = false; }

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }

private:
    bool _used = false;
};

}  // namespace Engine
