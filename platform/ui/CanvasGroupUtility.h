#pragma once

#include <utility>
#include <vector>

namespace Engine {

class CanvasGroup;
class GameObject;

// The canvas groups at and above an object, nearest first, each with the
// object it sits on (enabled or not): kept by callers that ask every frame.
struct CanvasGroupChain {
    std::vector<std::pair<const CanvasGroup*, const GameObject*>> entries;
    void Collect(const GameObject& object);
};

// What the enabled canvas groups at and above an object allow, up to and
// including the first group that ignores its parents.
class CanvasGroupUtility {
public:
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
    // The same from a chain collected since the hierarchy last changed.
    static bool BlocksRaycasts(const CanvasGroupChain& chain);
    // Product of the groups' alpha values.
    static float Alpha(const GameObject& object);
};

}  // namespace Engine
