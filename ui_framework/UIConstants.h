#pragma once

namespace Brask::UICore {

class UIConstants {
public:
    // Canvas sorting orders per window-stack position (1-based position x 5).
    static constexpr int CanvasSortingLayerStep = 5;
    // An entity's particles draw this far above its canvas.
    static constexpr int ParticlesSortingLayerOffset = 1;
    // The id of the sorting layer named "UI", looked up once.
    static int UISortingLayerId();
};

}  // namespace Brask::UICore
