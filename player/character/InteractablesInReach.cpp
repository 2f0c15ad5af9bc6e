#include "player/character/InteractablesInReach.h"

#include <algorithm>
#include <span>
#include <utility>

#include "crafting/IInteractable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Tundralis::Gameplay {

InteractablesInReach::InteractablesInReach(Handler entered, Handler exited)
    : _entered(std::move(entered)), _exited(std::move(exited)) {
    _activeColliders.reserve(BufferSize);
    _foundThisScan.reserve(BufferSize);
    _toRemoveThisScan.reserve(BufferSize);
}

bool InteractablesInReach::Found(const Engine::Collider* collider) const {
    return std::find(_foundThisScan.begin(), _foundThisScan.end(), collider) != _foundThisScan.end();
}

const InteractablesInReach::Active* InteractablesInReach::FindActive(const Engine::Collider* collider) const {
    for (const Active& active : _activeColliders)
        if (active.collider == collider) return &active;
    return nullptr;
}

void InteractablesInReach::Scan(const glm::vec3& center, float radius) {
    // A collider freed since the last scan is gone from reach: its address may be reused.
    for (Active& active : _activeColliders)
        if (!active.alive) active.collider = nullptr;
    const int count = Engine::Physics::OverlapSphereNonAlloc(center, radius, std::span<Engine::Collider*>(_results));
    _foundThisScan.clear();
    _toRemoveThisScan.clear();
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = _results[static_cast<std::size_t>(i)];
        if (collider == nullptr || Found(collider)) continue;
        _foundThisScan.push_back(collider);
        if (FindActive(collider) != nullptr) continue;
        Engine::GameObject* object = collider->GetGameObject();
        IInteractable* interactable = object != nullptr ? object->GetComponent<IInteractable>() : nullptr;
        if (interactable == nullptr) continue;
        _activeColliders.push_back(Active{collider, Engine::Ref<Engine::Collider>(collider), interactable,
                                          Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(interactable))});
        if (_entered) _entered(*interactable);
    }
    for (const Active& active : _activeColliders)
        if (active.collider == nullptr || !Found(active.collider)) _toRemoveThisScan.push_back(active);
    for (const Active& leaving : _toRemoveThisScan) {
        auto it = std::find_if(_activeColliders.begin(), _activeColliders.end(), [&leaving](const Active& active) {
            return active.collider == leaving.collider && active.interactable == leaving.interactable;
        });
        if (it == _activeColliders.end()) continue;
        _activeColliders.erase(it);
        if (!leaving.owner) continue;  // the interactable itself is gone: nobody to tell about it
        if (_exited) _exited(*leaving.interactable);
    }
}

}  // namespace Tundralis::Gameplay
