/*
 * Compares the screen size with the stored one at each Update and notifies listeners of a
 * difference.
 */
#include "framework/scene/ScreenResolution.h"

#include "platform/ui/Screen.h"

namespace Brask {

// Stores the starting size without raising Changed, so the first Update does not report a change
// from 0 x 0.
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

glm::ivec2 ScreenResolution::CurrentScreenSize() { return {Engine::Screen::Width(), Engine::Screen::Height()}; }

}  // namespace Brask
