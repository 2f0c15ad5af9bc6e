#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// What the HUD's leave button follows of the scavenge scene's model
// (ScavengeModel implements it): true once nothing more can be had.
class IScavengeTaskCompletion {
public:
    virtual ~IScavengeTaskCompletion() = default;
    virtual Engine::Event<bool>& TaskCompletionStateChangedEvent() = 0;
};

}  // namespace Tundralis
