#pragma once

namespace Engine {
class Transform;
}

namespace Brask::UICore {

// How shown entities are placed in their holder.
class UIPlacement {
public:
    // When the object has a rectangle: both offsets 0, pivot centred,
    // anchored position 0 (it then covers its anchors, which UI templates
    // stretch over the parent). Otherwise nothing.
    static void TryMakeFullScreen(Engine::Transform* transform);
};

}  // namespace Brask::UICore
