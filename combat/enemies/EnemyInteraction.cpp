#include "combat/enemies/EnemyInteraction.h"

#include <algorithm>
#include <span>

#include "combat/enemies/Enemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/character/IInteractable.h"

namespace Tundralis::Gameplay::Enemies {

EnemyInteraction::EnemyInteraction() {
    _activeColliders.reserve(BufferSize);
    foundThisFrame.reserve(BufferSize);
    toRemoveThisFrame.reserve(BufferSize);
}

Enemy* EnemyInteraction::Reporter() {
    if (Owner() != nullptr) return Owner();
    Engine::GameObject* object = GetGameObject();
    return object != nullptr ? object->GetComponentInParent<Enemy>(true) : nullptr;
}

void EnemyInteraction::EnterInteractable(IInteractable& interactable) {
    if (Enemy* enemy = Reporter()) TriggerEntered.Raise(*enemy, interactable);
}

void EnemyInteraction::ExitInteractable(IInteractable& interactable) {
    if (Enemy* enemy = Reporter()) TriggerExited.Raise(*enemy, interactable);
}

bool EnemyInteraction::Found(const Engine::Collider* collider) const {
    return std::find(foundThisFrame.begin(), foundThisFrame.end(), collider) != foundThisFrame.end();
}

EnemyInteraction::Active* EnemyInteraction::FindActive(const Engine::Collider* collider) {
    for (Active& active : _activeColliders)
        if (active.collider == collider) return &active;
    return nullptr;
}

void EnemyInteraction::Update() {
    _timer += Engine::Time::DeltaTime();
    if (_timer < _interval) return;
    _timer = 0.0f;
    Scan();
}

void EnemyInteraction::Scan() {
    // A collider freed since the last scan is gone from reach: its address may be reused.
    for (Active& active : _activeColliders)
        if (!active.alive) active.collider = nullptr;
    const Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    const int count =
        Engine::Physics::OverlapSphereNonAlloc(body->GetPosition(), Radius, std::span<Engine::Collider*>(_results));
    foundThisFrame.clear();
    toRemoveThisFrame.clear();
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = _results[static_cast<size_t>(i)];
        if (collider == nullptr || Found(collider)) continue;
        foundThisFrame.push_back(collider);
        if (FindActive(collider) != nullptr) continue;
        Engine::GameObject* object = collider->GetGameObject();
        IInteractable* interactable = object != nullptr ? object->GetComponent<IInteractable>() : nullptr;
        if (interactable == nullptr) continue;
        _activeColliders.push_back(
            Active{collider, Engine::Ref<Engine::Collider>(collider), interactable,
                   Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(interactable))});
        if (Enemy* enemy = Reporter()) TriggerEntered.Raise(*enemy, *interactable);
    }
    for (const Active& active : _activeColliders)
        if (active.collider == nullptr || !Found(active.collider)) toRemoveThisFrame.push_back(active);
    for (const Active& leaving : toRemoveThisFrame) {
        auto it = std::find_if(_activeColliders.begin(), _activeColliders.end(), [&leaving](const Active& active) {
            return active.collider == leaving.collider && active.interactable == leaving.interactable;
        });
        if (it == _activeColliders.end()) continue;
        _activeColliders.erase(it);
        if (!leaving.owner) continue;  // the interactable itself is gone: nobody to tell about it
        if (Enemy* enemy = Reporter()) TriggerExited.Raise(*enemy, *leaving.interactable);
    }
}

}  // namespace Tundralis::Gameplay::Enemies
