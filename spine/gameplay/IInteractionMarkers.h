#pragma once

#include "spine/gameplay/LiveCounted.h"

namespace Tundralis::Gameplay {

// A set of interaction markers of a gameplay scene, as the scene context finds it.
class IInteractionMarkers : public LiveCounted<IInteractionMarkers> {
public:
    virtual ~IInteractionMarkers() = default;
    // Cinematics hide the markers while gameplay is off and show them again after.
    virtual void ToggleMarkersVisibility(bool visible) = 0;
};

}  // namespace Tundralis::Gameplay
