#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractablesInReach.h"

namespace Tundralis::Gameplay {
class IInteractable;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// Ten times a second, the interactables within 2 m of the dog: one entered
// report when a collider comes into reach, one exited report when it
// leaves, so doors open for the dog as for the player.
class CompanionInteraction : public Engine::Component {
public:
    ENGINE_CLASS(CompanionInteraction, Component)
    static constexpr float _overlapRadius = 2.0f;
    static constexpr float _interval = 0.1f;

    CompanionInteraction();

    Engine::Event<IInteractable&, Companion&> TriggerEntered;
    Engine::Event<IInteractable&> TriggerExited;

    void EnterInteractable(IInteractable& interactable);
    void ExitInteractable(IInteractable& interactable);
    // The colliders in reach now.
    std::size_t ActiveCount() const { return _reach.ActiveCount(); }
    // The dog it reports; found up the hierarchy when not set.
    void SetCompanion(Companion* companion);

protected:
    void Update() override;

private:
    Companion* Reporter();

    float _timer = 0.0f;
    InteractablesInReach _reach;
    Engine::Ref<Companion> _companion;
};

}  // namespace Tundralis::Gameplay::Companion
