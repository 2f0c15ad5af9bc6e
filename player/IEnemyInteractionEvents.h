#pragma once

#include "platform/core/Event.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class IInteractable;

// The enemies' trigger events with interactables (EnemyInteractionModel
// implements it): the interactable and the enemy's transform.
class IEnemyInteractionEvents {
public:
    virtual ~IEnemyInteractionEvents() = default;
    virtual Engine::Event<IInteractable&, Engine::Transform&>& InteractionStarted() = 0;
    virtual Engine::Event<IInteractable&, Engine::Transform&>& InteractionEnded() = 0;
};

}  // namespace Tundralis::Gameplay
