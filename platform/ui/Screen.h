#pragma once

#include "platform/ui/Rect.h"

namespace Engine {

// The device screen in pixels and its safe area (the part not covered by
// notches and rounded corners). Headless: the host and tests set both.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static const Rect& SafeArea() { return _safeArea; }
    // Moves on with each SetResolution: what is worked out from the size
    // holds while it stays.
    static unsigned ResolutionVersion() { return _resolutionVersion; }

    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& safeArea) { _safeArea = safeArea; }

    // A portrait phone screen, all of it safe.
    static void Reset();

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

private:
    static inline int _width = DefaultWidth;
    static inline int _height = DefaultHeight;
    static inline Rect _safeArea{0.0f, 0.0f, float(DefaultWidth), float(DefaultHeight)};
    static inline unsigned _resolutionVersion = 0;
};

}  // namespace Engine
