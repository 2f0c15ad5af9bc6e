#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class IInteractable;

// The avatar's interaction starts, for features below the player that own interactables (the crafter NPCs).
class IInteractionStartedSource {
public:
    virtual ~IInteractionStartedSource() = default;
    virtual Engine::Event<IInteractable&>& InteractionStartedEvent() = 0;
};

}  // namespace Tundralis::Gameplay
