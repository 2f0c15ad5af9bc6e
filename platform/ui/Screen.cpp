/*
 * Stores a new screen size, negatives taken as zero, and makes rectangles lay out again; a custom
 * safe area must be set afterwards.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/RectTransform.h"

namespace Engine {

void Screen::SetResolution(int width, int height) {
    _width = width < 0 ? 0 : width;
    _height = height < 0 ? 0 : height;
    _safeArea = Rect(0.0f, 0.0f, float(_width), float(_height));
    ++_resolutionVersion;
    RectTransform::LayoutChanged();
}

void Screen::Reset() { SetResolution(DefaultWidth, DefaultHeight); }

}  // namespace Engine
