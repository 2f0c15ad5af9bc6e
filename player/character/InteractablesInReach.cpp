/*
 * Turns sphere overlaps into enter and exit calls by comparing the colliders found now with those
 * kept as active. Scan first asks SameAsLastScan whether anything could differ, and only then runs
 * the overlap, reports newcomers and finally reports leavers. If A was active and a scan finds
 * only B, `entered` runs for B before `exited` runs for A.
 */
#include "player/character/InteractablesInReach.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "crafting/IInteractable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Tundralis::Gameplay {

InteractablesInReach::InteractablesInReach(Handler entered, Handler exited)
    : _entered(std::move(entered)), _exited(std::move(exited)) {
    // Sized to the result buffer up front so that the vectors normally keep their storage between
    // scans.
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

namespace {
// The bounds an overlap of the sphere gathers over.
Engine::ColliderBounds SphereBounds(const glm::vec3& center, float radius) {
    return Engine::ColliderBounds{center - glm::vec3(radius), center + glm::vec3(radius)};
}
}  // namespace

// Compares bits, not values: any change of position or radius, even 0.0 to -0.0, leads to a full
// scan. Without a physics world the answer is false as well.
bool InteractablesInReach::SameAsLastScan(const glm::vec3& center, float radius) {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    if (world == nullptr || !same(_kept.center, center) || !same(_kept.radius, radius) ||
        !world->Unchanged(_kept.mark))
        return false;
    // Every collider in reach is the same and still there, and every active
    // one was found; only one that had no interactable may have got one.
    const std::uint64_t hierarchy = Engine::GameObject::HierarchyVersion();
    // With no hierarchy change since the last check, the component lookups below are skipped.
    if (_kept.hierarchy == hierarchy) return true;
    // The stored raw pointers are followed only after the world has reported no change around
    // them.
    for (std::size_t i = 0; i < _kept.withoutInteractable; ++i) {
        const Engine::GameObject* object = _kept.without[i]->GetGameObject();
        if (object != nullptr && object->GetComponent<IInteractable>() != nullptr) return false;
    }
    // Remembers that this version was checked, so the next scan at the same version returns early.
    _kept.hierarchy = hierarchy;
    return true;
}

void InteractablesInReach::Scan(const glm::vec3& center, float radius) {
    if (SameAsLastScan(center, radius)) return;
    // A collider freed since the last scan is gone from reach: its address may be reused.
    for (Active& active : _activeColliders)
        if (!active.alive) active.collider = nullptr;
    // Asked before any handler runs: what a handler changes is met by the next scan.
    _kept.hierarchy = Engine::GameObject::HierarchyVersion();
    const int count = Engine::Physics::OverlapSphereNonAlloc(center, radius, std::span<Engine::Collider*>(_results));
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    // The mark covers the box around the sphere, so a change in a corner outside the radius can
    // also cause a rescan, but none inside it is missed.
    _kept.mark = world != nullptr ? world->MarkFor(SphereBounds(center, radius), true) : Engine::PhysicsWorld::Mark{};
    _kept.center = center;
    _kept.radius = radius;
    _kept.withoutInteractable = 0;
    _foundThisScan.clear();
    _toRemoveThisScan.clear();
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = _results[static_cast<std::size_t>(i)];
        // Skipping repeats keeps one entry per collider and so one `entered` call.
        if (collider == nullptr || Found(collider)) continue;
        _foundThisScan.push_back(collider);
        // Already reported: it only had to be noted as found, which keeps it off the leaving list.
        if (FindActive(collider) != nullptr) continue;
        Engine::GameObject* object = collider->GetGameObject();
        IInteractable* interactable = object != nullptr ? object->GetComponent<IInteractable>() : nullptr;
        if (interactable == nullptr) {
            // Each result adds at most one entry, so the index stays within the array of
            // BufferSize.
            _kept.without[_kept.withoutInteractable++] = collider;
            continue;
        }
        // Stored before the handler runs, so ActiveCount already includes it there.
        _activeColliders.push_back(Active{collider, Engine::Ref<Engine::Collider>(collider), interactable,
                                          Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(interactable))});
        if (_entered) _entered(*interactable);
    }
    // Leavers are copied to their own list first, because erasing while walking `_activeColliders`
    // would invalidate the loop. A collider nulled above counts as leaving even if a new one now
    // has its old address.
    for (const Active& active : _activeColliders)
        if (active.collider == nullptr || !Found(active.collider)) _toRemoveThisScan.push_back(active);
    for (const Active& leaving : _toRemoveThisScan) {
        // Searched afresh for each leaver, as earlier erasures shift positions. The interactable
        // is compared too, since several freed colliders all have a null pointer here.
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
