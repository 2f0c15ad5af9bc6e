#pragma once

#include <array>
#include <vector>

#include "combat/enemies/EnemyComponent.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Collider;
}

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
    static constexpr int BufferSize = 32;

    EnemyInteraction();

    Engine::Event<Enemy&, IInteractable&> TriggerEntered;
    Engine::Event<Enemy&, IInteractable&> TriggerExited;

    void EnterInteractable(IInteractable& interactable);
    void ExitInteractable(IInteractable& interactable);
    // The colliders in reach now.
    size_t ActiveCount() const { return _activeColliders.size(); }

protected:
    void Update() override;

private:
    struct Active {
        Engine::Collider* collider = nullptr;
        Engine::Ref<Engine::Collider> alive;
        IInteractable* interactable = nullptr;
        // The interactable's component, so a destroyed one is never reported.
        Engine::Ref<Engine::Object> owner;
    };
    void Scan();
    bool Found(const Engine::Collider* collider) const;
    Active* FindActive(const Engine::Collider* collider);
    Enemy* Reporter();

    float _timer = 0.0f;
    std::array<Engine::Collider*, BufferSize> _results{};
    // In the order they came into reach.
    std::vector<Active> _activeColliders;
    std::vector<Engine::Collider*> foundThisFrame;
    std::vector<Active> toRemoveThisFrame;
};

}  // namespace Tundralis::Gameplay::Enemies
