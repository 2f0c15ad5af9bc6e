/*
 * Runs the pooled life of a collectable: a spawn gives it a fresh GUID and a registry entry, and
 * release, destruction or the next spawn takes that entry out again. The _registered flag tells
 * whether an entry exists, so Unregister may be called twice. Touching the object raises Collected
 * and hands the drop back to the caller.
 */
#include "player/world/SpawnableCollectable.h"

#include "framework/Guid.h"
#include "player/world/Collectable.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

std::type_index SpawnableCollectable::SpawnableType() const { return typeid(Collectable); }

void SpawnableCollectable::OnEntitySpawned() {
    // Must run before _id is overwritten, since the old entry is removed by the old GUID.
    Unregister();
    _id = Brask::Guid::NewGuid().ToString();
    SceneObjectsRegistry::IncludeGuidOwner<SpawnableCollectable>(_id, this);
    _registered = true;
    _isReadyToRelease = true;
    _isInteractable = true;
}

void SpawnableCollectable::OnEntityReleased() {
    // Needs the GUID, so it comes before _id is cleared below.
    Unregister();
    _isReadyToRelease = false;
    _isInteractable = false;
    _dropForCollectable = ItemsDropConfig();
    _thisSpawnablePoint.clear();
    _id.clear();
}

void SpawnableCollectable::Unregister() {
    if (!_registered) return;
    SceneObjectsRegistry::ExcludeGuidOwner<SpawnableCollectable>(_id);
    _registered = false;
}

void SpawnableCollectable::OnDestroy() { Unregister(); }

void SpawnableCollectable::Collect() {
    // The "CollectItem" sound waits for a narrow door of the audio playback.
    Collected.Raise(this);
}

ItemsDropConfig SpawnableCollectable::CollectOnTouch() {
    ItemsDropConfig drop = _dropForCollectable;
    Collect();
    return drop;
}

glm::vec3 SpawnableCollectable::CollectPosition() const { return GetTransform()->GetPosition(); }

}  // namespace Tundralis::Gameplay
