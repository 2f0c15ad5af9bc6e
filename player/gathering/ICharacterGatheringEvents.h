#pragma once

#include "items/GatheringToolType.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// The gathering model's start and stop events (CharacterGatheringModel
// implements it). A failed attempt has its own start and stop.
class ICharacterGatheringEvents {
public:
    virtual ~ICharacterGatheringEvents() = default;
    virtual Engine::Event<>& GatheringStarted() = 0;
    virtual Engine::Event<>& GatheringStopped() = 0;
    virtual Engine::Event<>& GatheringFailureStarted() = 0;
    virtual Engine::Event<>& GatheringFailureStopped() = 0;
    // The type of the tool in use; false when none is.
    virtual bool TryGetToolTypeInUse(GatheringToolType& type) const = 0;
};

}  // namespace Tundralis::Gameplay
