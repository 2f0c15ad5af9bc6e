#pragma once

#include <glm/glm.hpp>

#include "ui_framework/Direction.h"

namespace Brask::UICore {

class ITooltipInternal;

// One candidate side of a tooltip being tested against the allowed area.
struct TooltipOrientationSelectionParams {
    ITooltipInternal* Tooltip = nullptr;
    UICore::Direction Direction = UICore::Direction::None;
    glm::vec2 TargetCenterPosition{0.0f};
    float HalfOfTooltipWidth = 0.0f;
    float HalfOfTooltipHeight = 0.0f;
};

}  // namespace Brask::UICore
