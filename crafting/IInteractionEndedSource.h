#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class IInteractable;

// The avatar's interaction ends, for features below the player that own interactables (the idle-loot go windows).
class IInteractionEndedSource {
public:
    virtual ~IInteractionEndedSource() = default;
    virtual Engine::Event<IInteractable&>& InteractionEndedEvent() = 0;
};

}  // namespace Tundralis::Gameplay
