#pragma once

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

// The wall the avatar walks along, set by the wall-heading zone.
struct WallHeadingData {
    Engine::Ref<Engine::Transform> WallReference;
    // How fast the heading value may change, per second.
    float HeadingRate = 0.0f;
    // Take the wall's rotation instead of turning by itself.
    bool ConstrainRotation = false;
};

}  // namespace Tundralis::Gameplay
