#pragma once

#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Collider;
class CharacterController;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class Character;
class IInteractable;

// The trigger colliders the avatar is inside, turned into one callback per
// IInteractable on each. While blocked its events wait in a queue (one entry
// per collider; opposite events cancel). The manual test rebuilds the set
// from a capsule overlap when physics callbacks cannot be trusted.
class CollisionSolver {
public:
    CollisionSolver();

    Engine::Event<IInteractable&> OnEnterInteractable;
    Engine::Event<IInteractable&> OnExitInteractable;

    void Init(Character& character);
    void EnterTrigger(Engine::Collider* collider);
    void ExitTrigger(Engine::Collider* collider);
    void SetEventsBlocked(bool blocked);
    bool EventsBlocked() const { return _eventsBlocked; }
    void ManualTriggerTest();
    // Leaves every entered trigger (queued while blocked).
    void OnDisable();
    void OnEnable() {}
    // Forgets the collider without any event.
    void RemoveFromEnteredTriggers(Engine::Collider* collider);
    size_t EnteredCount() const { return _enteredTriggers.size(); }
    size_t QueuedCount() const { return _colliderEnterQueue.size(); }

private:
    void ForEachInteractable(Engine::Collider& collider, bool enter);
    bool IsOwnCollider(const Engine::Collider& collider) const;

    std::vector<Engine::Ref<Engine::Collider>> _enteredTriggers;
    std::vector<Engine::Ref<Engine::Collider>> _intermediateList;
    std::vector<Engine::Collider*> _overlapResults;
    std::vector<std::pair<bool, Engine::Ref<Engine::Collider>>> _colliderEnterQueue;
    Character* _character = nullptr;
    Engine::Ref<Engine::CharacterController> _characterController;
    Engine::Ref<Engine::GameObject> _worldObject;
    bool _eventsBlocked = true;
};

}  // namespace Tundralis::Gameplay
