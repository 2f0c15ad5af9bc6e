#pragma once

namespace Engine {

class GameObject;

// What the enabled canvas groups at and above an object allow, up to and
// including the first group that ignores its parents.
class CanvasGroupUtility {
public:
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
    // Product of the groups' alpha values.
    static float Alpha(const GameObject& object);
};

}  // namespace Engine
