/*
 * Periodically scans for interactables around the enemy and raises TriggerEntered or TriggerExited
 * with the enemy attached. Update paces the scan, _reach calls back into the enter and exit
 * methods, and Reporter finds the enemy to name.
 */
#include "combat/enemies/EnemyInteraction.h"

#include "combat/enemies/Enemy.h"
#include "crafting/IInteractable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Enemies {

EnemyInteraction::EnemyInteraction()
    : _reach([this](IInteractable& interactable) { EnterInteractable(interactable); },
             [this](IInteractable& interactable) { ExitInteractable(interactable); }) {}

// Searches the parents when no owner is set; if that finds no enemy either, the callers drop the
// report.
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

void EnemyInteraction::Update() {
    _timer += Engine::Time::DeltaTime();
    if (_timer < _interval) return;
    // The overshoot is dropped, not carried over: with 0.04 s frames the scan runs on every third
    // frame, 0.12 s apart.
    _timer = 0.0f;
    const Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    _reach.Scan(body->GetPosition(), Radius);
}

}  // namespace Tundralis::Gameplay::Enemies
