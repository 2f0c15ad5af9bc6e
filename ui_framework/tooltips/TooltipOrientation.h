#pragma once

#include <glm/glm.hpp>

#include "ui_framework/Direction.h"

namespace Brask::UICore {

// The chosen side of a tooltip and its offset from the target centre.
struct TooltipOrientation {
    UICore::Direction Direction = UICore::Direction::None;
    glm::vec2 OffsetFromTargetScreenSpace{0.0f};
};

}  // namespace Brask::UICore
