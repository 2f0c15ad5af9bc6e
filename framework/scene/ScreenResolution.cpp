#include "framework/scene/ScreenResolution.h"

namespace Brask {

void ScreenResolution::Awake() {
    const glm::ivec2 size = CurrentScreenSize();
    _screenWidth = size.x;
    _screenHeight = size.y;
}

void ScreenResolution::Update() {
    const glm::ivec2 size = CurrentScreenSize();
    if (size.x == _screenWidth && size.y == _screenHeight) return;
    _screenWidth = size.x;
    _screenHeight = size.y;
    Changed.Raise();
}

}  // namespace Brask
