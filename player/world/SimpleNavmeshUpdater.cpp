/*
 * Merges the bounds of the listed colliders into one cached box and raises it, with the game
 * object, through the update event. The box is refreshed on waking, on each enabling and before
 * each report, so it can still be reported when the colliders no longer give bounds. From Awake to
 * OnDestroy the component is listed in the scene registry as an INavmeshUpdater.
 */
#include "player/world/SimpleNavmeshUpdater.h"

#include <algorithm>
#include <string>

#include "framework/ComponentExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void SimpleNavmeshUpdater::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_colliders", _colliders);
    _updateNavmeshOnDisable = fields.Bool("_updateNavmeshOnDisable");
}

// Replaces only the list. The cached box keeps the area of the former colliders, and the new ones
// count from the next CacheBounds.
void SimpleNavmeshUpdater::SetColliders(std::vector<Engine::Collider*> colliders) {
    _colliders.clear();
    for (Engine::Collider* collider : colliders) _colliders.emplace_back(collider);
}

void SimpleNavmeshUpdater::GetColliders() {
    std::vector<Engine::Collider*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    _colliders.clear();
    for (Engine::Collider* collider : found) {
        // Compares by pointer, so a collider that was found twice is listed once.
        const bool known = std::any_of(_colliders.begin(), _colliders.end(),
                                       [collider](const Engine::Ref<Engine::Collider>& c) { return c.Get() == collider; });
        if (!known) _colliders.emplace_back(collider);
    }
}

void SimpleNavmeshUpdater::Awake() {
    CacheBounds();
    SceneObjectsRegistry::IncludeIdLessObject<INavmeshUpdater>(this);
    _registered = true;
}

void SimpleNavmeshUpdater::OnEnable() { CacheBounds(); }

void SimpleNavmeshUpdater::OnDisable() {
    if (_updateNavmeshOnDisable) UpdateNavmesh();
}

void SimpleNavmeshUpdater::OnDestroy() {
    // The flag pairs the removal with the registration in Awake: a component that never woke has
    // nothing to take out.
    if (!_registered) return;
    SceneObjectsRegistry::ExcludeIdLessObject<INavmeshUpdater>(this);
    _registered = false;
}

// Joins the colliders' current bounds first, then grows the cached box by the result. If the cache
// spans 0 to 2 on an axis and the colliders now span 5 to 6, it becomes 0 to 6, gap included.
void SimpleNavmeshUpdater::CacheBounds() {
    bool found = false;
    Engine::Bounds box;
    for (const auto& collider : _colliders) {
        Engine::Bounds bounds;
        if (!Brask::ComponentExtensions::TryGetColliderBounds(collider.Get(), bounds)) continue;
        // The first valid bounds are copied, not merged, so the default box never adds its own
        // area.
        if (!found)
            box = bounds;
        else
            box.Encapsulate(bounds);
        found = true;
    }
    // With no usable collider, the box cached earlier stays in force.
    if (!found) return;
    if (!_hasCachedNavmeshBounds) {
        _cachedNavmeshBounds = box;
        _hasCachedNavmeshBounds = true;
    } else {
        _cachedNavmeshBounds.Encapsulate(box);
    }
}

// A collider that is listed but not yet measured is enough, since UpdateNavmesh measures again
// before it reports.
bool SimpleNavmeshUpdater::RequiresNavmeshUpdateAfterGraphLoad() const {
    return _hasCachedNavmeshBounds ||
           std::any_of(_colliders.begin(), _colliders.end(), [](const Engine::Ref<Engine::Collider>& c) { return c; });
}

void SimpleNavmeshUpdater::UpdateNavmesh() {
    CacheBounds();
    if (_hasCachedNavmeshBounds) {
        _onUpdateNavmesh.Raise(_cachedNavmeshBounds, GetGameObject());
        return;
    }
    Engine::GameObject* object = GetGameObject();
    // Logs at most once per component, and stays silent for an inactive object or an empty list.
    // The fixed "Active=True" in the message relies on this check.
    if (_missingNavmeshBoundsLogged || !object->IsActiveInHierarchy() || _colliders.empty()) return;
    _missingNavmeshBoundsLogged = true;
    const Engine::Scene* scene = object->GetScene();
    Engine::Log::Error(std::string(MissingBoundsMessage) + object->GetName() +
                           ", Scene=" + (scene != nullptr ? scene->GetName() : std::string()) + ", " +
                           "Active=True, Colliders=" + std::to_string(_colliders.size()),
                       object);
}

}  // namespace Tundralis::Gameplay
