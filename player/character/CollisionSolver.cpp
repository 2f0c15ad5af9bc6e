/*
 * Turns trigger contacts into enter and exit events for the interactables on the touched object.
 * EnterTrigger and ExitTrigger act at once when events are unblocked, updating the entered set,
 * and otherwise put the contact in a queue that SetEventsBlocked replays on release.
 * ManualTriggerTest and OnDisable feed the same two methods, so their contacts obey the same
 * blocking and duplicate checks. Events start out blocked, so nothing is raised until the first
 * SetEventsBlocked(false). Listeners run in the middle of these methods and may change the lists,
 * which is why iterators are not kept across a raise.
 */
#include "player/character/CollisionSolver.h"

#include <algorithm>

#include "crafting/IInteractable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

namespace {

// A starting reserve, not a cap: a push beyond 32 entries just reallocates.
constexpr size_t kContactCapacity = 32;

template <typename List>
auto FindCollider(List& list, const Engine::Collider* collider) {
    return std::find_if(list.begin(), list.end(), [collider](const auto& entry) { return entry.Get() == collider; });
}

}  // namespace

CollisionSolver::CollisionSolver() {
    _enteredTriggers.reserve(kContactCapacity);
    _intermediateList.reserve(kContactCapacity);
    _overlapResults.reserve(kContactCapacity);
    _colliderEnterQueue.reserve(kContactCapacity);
}

// Without a game object the controller stays null, and ManualTriggerTest then returns before
// touching the entered set.
void CollisionSolver::Init(Character& character) {
    _character = &character;
    _worldObject = character.GetGameObject();
    _characterController = _worldObject ? _worldObject->GetComponentInChildren<Engine::CharacterController>(true)
                                        : nullptr;
}

void CollisionSolver::ForEachInteractable(Engine::Collider& collider, bool enter) {
    Engine::GameObject* object = collider.GetGameObject();
    if (object == nullptr) return;
    // Index walk: a listener may change the object's components.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Engine::Component* component = object->Components()[i].get();
        if (component->IsMarkedForDestroy()) continue;
        if (auto* interactable = dynamic_cast<IInteractable*>(component)) {
            if (enter) OnEnterInteractable.Raise(*interactable);
            else OnExitInteractable.Raise(*interactable);
        }
    }
}

void CollisionSolver::EnterTrigger(Engine::Collider* collider) {
    if (collider == nullptr) return;
    if (_eventsBlocked) {
        auto queued = std::find_if(_colliderEnterQueue.begin(), _colliderEnterQueue.end(),
                                   [collider](const auto& entry) { return entry.second.Get() == collider; });
        // An enter that meets a queued exit removes it: for a collider that was already entered,
        // exit then enter while blocked leaves it entered and raises nothing. A repeated enter
        // changes nothing.
        if (queued == _colliderEnterQueue.end()) _colliderEnterQueue.emplace_back(true, collider);
        else if (!queued->first) _colliderEnterQueue.erase(queued);
        return;
    }
    if (FindCollider(_enteredTriggers, collider) != _enteredTriggers.end()) return;
    // A listener may destroy the collider during the raise; the reference then tests false and no
    // dead entry is recorded.
    const Engine::Ref<Engine::Collider> kept(collider);
    ForEachInteractable(*collider, true);
    if (kept) _enteredTriggers.push_back(kept);
}

void CollisionSolver::ExitTrigger(Engine::Collider* collider) {
    if (collider == nullptr) return;
    if (_eventsBlocked) {
        auto queued = std::find_if(_colliderEnterQueue.begin(), _colliderEnterQueue.end(),
                                   [collider](const auto& entry) { return entry.second.Get() == collider; });
        if (queued == _colliderEnterQueue.end()) _colliderEnterQueue.emplace_back(false, collider);
        else if (queued->first) _colliderEnterQueue.erase(queued);
        return;
    }
    // An exit without a recorded enter is dropped, so listeners get no unmatched exit.
    auto entered = FindCollider(_enteredTriggers, collider);
    if (entered == _enteredTriggers.end()) return;
    ForEachInteractable(*collider, false);
    // Looked up again because a listener may have changed the vector, which would leave the
    // earlier iterator invalid.
    entered = FindCollider(_enteredTriggers, collider);
    if (entered != _enteredTriggers.end()) _enteredTriggers.erase(entered);
}

void CollisionSolver::SetEventsBlocked(bool blocked) {
    if (blocked == _eventsBlocked) return;
    // The flag has to change before the replay, or EnterTrigger and ExitTrigger would put the
    // events back in the queue.
    _eventsBlocked = blocked;
    if (blocked) return;
    // Index walk: an event may queue nothing now (unblocked), but a listener
    // may block again, which appends.
    for (size_t i = 0; i < _colliderEnterQueue.size() && !_eventsBlocked; ++i) {
        // Copied, not referenced: a listener that blocks again can append to the queue and move
        // its storage.
        const auto [enter, collider] = _colliderEnterQueue[i];
        if (enter) EnterTrigger(collider.Get());
        else ExitTrigger(collider.Get());
    }
    if (!_eventsBlocked) _colliderEnterQueue.clear();
}

bool CollisionSolver::IsOwnCollider(const Engine::Collider& collider) const {
    const Engine::GameObject* own = _worldObject.Get();
    if (own == nullptr) return false;
    const Engine::GameObject* object = collider.GetGameObject();
    return object != nullptr && object->GetTransform().IsChildOf(&own->GetTransform());
}

void CollisionSolver::ManualTriggerTest() {
    Engine::CharacterController* controller = _characterController.Get();
    Engine::GameObject* own = _worldObject.Get();
    if (controller == nullptr || own == nullptr) return;
    const glm::vec3 centre = controller->GetGameObject()->GetTransform().TransformPoint(controller->GetCenter());
    const glm::vec3 up = own->GetTransform().Up();
    const float radius = controller->GetRadius();
    // The end spheres have half the controller's radius, and d places them so that the total
    // height is unchanged. With height 2 and radius 0.5, d is 0.75 and the sphere radius 0.25, so
    // the capsule reaches 1.0 above and below the centre but is half as wide as the controller.
    const float d = (controller->GetHeight() - radius) * 0.5f;
    Engine::Physics::OverlapCapsule(centre - up * d, centre + up * d, radius * 0.5f, _overlapResults);
    if (_overlapResults.empty()) return;
    // A destroyed trigger ends no interaction (there is nothing left to
    // report); its entry only goes from the list.
    _enteredTriggers.erase(std::remove_if(_enteredTriggers.begin(), _enteredTriggers.end(),
                                          [](const auto& entry) { return !entry; }),
                           _enteredTriggers.end());
    // Starts as the whole entered set; each collider found below is struck off, and what remains
    // has been left. With A and B entered and B and C overlapping, B raises nothing, C is entered
    // and A is exited.
    _intermediateList.assign(_enteredTriggers.begin(), _enteredTriggers.end());
    const int ownLayer = controller->GetGameObject()->GetLayer();
    for (Engine::Collider* collider : _overlapResults) {
        if (!collider->IsTrigger()) continue;
        if (Engine::Physics::GetIgnoreLayerCollision(collider->GetGameObject()->GetLayer(), ownLayer)) continue;
        if (IsOwnCollider(*collider)) continue;
        // While blocked, this queues an enter even for a collider already in the set; the replay
        // then drops it at the duplicate check.
        EnterTrigger(collider);
        auto left = FindCollider(_intermediateList, collider);
        if (left != _intermediateList.end()) _intermediateList.erase(left);
    }
    for (size_t i = 0; i < _intermediateList.size(); ++i) ExitTrigger(_intermediateList[i].Get());
    _intermediateList.clear();
}

void CollisionSolver::OnDisable() {
    // Works on a copy, since ExitTrigger erases from the entered set during the walk.
    _intermediateList.assign(_enteredTriggers.begin(), _enteredTriggers.end());
    for (size_t i = 0; i < _intermediateList.size(); ++i) ExitTrigger(_intermediateList[i].Get());
    _intermediateList.clear();
}

// Touches the entered set alone; an event already queued for the collider stays queued.
void CollisionSolver::RemoveFromEnteredTriggers(Engine::Collider* collider) {
    auto entered = FindCollider(_enteredTriggers, collider);
    if (entered != _enteredTriggers.end()) _enteredTriggers.erase(entered);
}

}  // namespace Tundralis::Gameplay
