#pragma once

#include <string>

#include "crafting/WorkshopId.h"
#include "crafting/views/BoosterType.h"
#include "items/GatheringToolType.h"
#include "platform/core/Color.h"

namespace Tundralis::Gameplay {

// The tuning of one kind of gathering tool.
struct GatheringToolTypeSettings {
    GatheringToolType Type = GatheringToolType::Undefined;
    // Reach of the target search.
    float RaycastDistance = 0.0f;
    // Full width in degrees of the search fan.
    float CastAngle = 0.0f;
    // A hit strikes every candidate instead of the main target only.
    bool DealsAoeDamage = true;
    Tundralis::WorkshopId WorkshopId = Tundralis::WorkshopId::None;
    Gameplay::BoosterType BoosterType = Gameplay::BoosterType::None;
    std::string WindowHeaderBackground;
    Engine::Color WindowAccentColor = Engine::Color::White();
};

}  // namespace Tundralis::Gameplay
