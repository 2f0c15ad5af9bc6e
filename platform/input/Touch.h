#pragma once

#include <glm/glm.hpp>

#include "platform/input/TouchPhase.h"

namespace Engine {

// One finger on the screen during the current frame. Positions are pixels
// from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;  // 2 and more for quick taps at the same place
};

}  // namespace Engine
