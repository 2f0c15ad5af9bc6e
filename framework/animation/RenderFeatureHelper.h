#pragma once

namespace Brask {

// Switches the render pipeline's feature that draws the player through
// obstacles; never lets a failure escape (it is logged).
class RenderFeatureHelper {
public:
    static constexpr const char* RenderCharacterFeatureName = "CharacterBehind";
    // A missing feature is ignored.
    static void EnableCharacterVisibilityThroughObstacles(bool enable);
    // False when the feature is missing.
    static bool IsCharacterVisibilityThroughObstaclesEnabled();
};

}  // namespace Brask
