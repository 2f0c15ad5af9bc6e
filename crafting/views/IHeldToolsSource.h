#pragma once

#include "items/GatheringToolType.h"
#include "platform/core/Event.h"

namespace Tundralis {
class GatheringToolItemSettings;
}

namespace Tundralis::Gameplay {

class IGatheringTool;

// The tools the avatar holds, for the HUD's tool views below the player
// (the character gathering model implements it).
class IHeldToolsSource {
public:
    virtual ~IHeldToolsSource() = default;
    // The held tool of the kind; null when none is held.
    virtual const GatheringToolItemSettings* HeldToolSettings(GatheringToolType type) const = 0;
    // After any held tool changed.
    virtual Engine::Event<IGatheringTool*>& AnyToolChangedEvent() = 0;
};

}  // namespace Tundralis::Gameplay
