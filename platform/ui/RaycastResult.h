#pragma once

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace Engine {

class GameObject;
class Camera;

// One raycast target under a screen point, with what orders it against others.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Camera> camera;  // empty for an overlay canvas
    glm::vec2 screenPosition{0.0f};
    bool overlay = true;      // overlay canvases draw above camera canvases
    int sortingLayer = 0;     // position of the layer in the drawing order
    int sortingOrder = 0;
    int depth = 0;            // hierarchy order in the drawing pass: later is above

    bool IsValid() const { return gameObject.IsAlive(); }
};

}  // namespace Engine
