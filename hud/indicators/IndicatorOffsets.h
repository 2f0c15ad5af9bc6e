#pragma once

namespace Tundralis::UI {

// Insets of one indicator type, in screen pixels: of the on-screen test, of
// the edge rectangle off-screen indicators run along, and the lowest and
// (from the top) highest y they take.
struct IndicatorOffsets {
    float SightDetectionOffsetX = 0.0f;
    float SightDetectionOffsetY = 0.0f;
    float OutOfSightGenericOffsetX = 0.0f;
    float OutOfSightGenericOffsetY = 0.0f;
    float OutOfSightBottomOffset = 0.0f;
    float OutOfSightTopOffset = 0.0f;
};

}  // namespace Tundralis::UI
