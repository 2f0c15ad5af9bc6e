#pragma once

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractablesInReach.h"

namespace Tundralis::Gameplay {
class IInteractable;
}

namespace Tundralis::Gameplay::Enemies {

// Ten times a second, the interactables (doors, climb links, ...) within 2
// units of the enemy: one entered report when a collider comes into reach,
// one exited report when it leaves. Runs while enabled (the enemy switches
// it with its other AI components).
class EnemyInteraction : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyInteraction, EnemyComponent)
    static constexpr float _interval = 0.1f;
    static constexpr float Radius = 2.0f;
    static constexpr int BufferSize = static_cast<int>(InteractablesInReach::BufferSize);

    EnemyInteraction();

    Engine::Event<Enemy&, IInteractable&> TriggerEntered;
    Engine::Event<Enemy&, IInteractable&> TriggerExited;

    void EnterInteractable(IInteractable& interactable);
    void ExitInteractable(IInteractable& interactable);
    // The colliders in reach now.
    size_t ActiveCount() const { return _reach.ActiveCount(); }

protected:
    void Update() override;

private:
    Enemy* Reporter();

    float _timer = 0.0f;
    InteractablesInReach _reach;
};

}  // namespace Tundralis::Gameplay::Enemies
