#pragma once

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

// Placement helpers for UI rectangles.
struct RectTransformExtensions {
    // Both offsets 0, pivot centred, anchored position 0: the rectangle then
    // covers its anchors (UI templates stretch them over the parent).
    static void MakeFullScreen(Engine::RectTransform& rect);
};

}  // namespace Brask::UICore
