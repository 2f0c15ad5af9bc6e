#pragma once

namespace Engine {
class Transform;
}

namespace Brask::UICore {

// How shown entities are placed in their holder.
class UIPlacement {
public:
    // RectTransformExtensions::MakeFullScreen when the object has a
    // rectangle; otherwise nothing.
    static void TryMakeFullScreen(Engine::Transform* transform);
};

}  // namespace Brask::UICore
