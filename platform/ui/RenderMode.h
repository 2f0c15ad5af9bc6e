#pragma once

#include <string_view>

namespace Engine {

// How a root canvas is drawn: over everything in screen pixels, or through a
// camera placed in front of it.
enum class RenderMode : int {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
};

// Name table for authored data ("ScreenSpaceOverlay"); unknown values give "".
std::string_view RenderModeName(RenderMode mode);
bool TryParseRenderMode(std::string_view name, RenderMode& mode);

}  // namespace Engine
