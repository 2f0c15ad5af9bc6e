#pragma once

#include <functional>

#include "hud/IScavengeItemSources.h"

namespace Tundralis::UI {

// The arguments of the UI facade's scavenge map screen: read when the map
// window is created, so they tell the state of the button at that moment.
struct ScavengeMapRequest {
    // Whether the HUD's scavenge button was hinting.
    std::function<bool()> wasButtonHintActive;
    // The scavenge the item-source service pointed at (None: the task's hints decide).
    ScavengeType overrideHintScavengeScene = ScavengeType::None;
    // Runs once the map's view model is set (the button drops its hint then).
    std::function<void()> created;
};

}  // namespace Tundralis::UI
