/*
 * Registers a placed item by guid, and by task id when it has one, and switches its object off
 * once it is taken. Init restores a saved state quietly, whereas Collect changes the state and
 * tells listeners.
 */
#include "player/world/CollectableObject.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/world/DropFields.h"
#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void CollectableObject::ReadFields(Engine::FieldReader& fields) {
    GuidOwner::ReadFields(fields);
    _taskObjectId = static_cast<TaskObjectId>(fields.Int("_taskObjectId"));
    _drop = ReadDropFields(fields, "_drop");
    _isInteractable = fields.Bool("_isInteractable", true);
    fields.Reference("_locker", _locker);
}

// The guid and task id serve as registry keys here and again in OnDestroy, so they must be set
// before this runs and stay unchanged afterwards.
void CollectableObject::Awake() {
    if (_taskObjectId != TaskObjectId::None) SceneObjectsRegistry::IncludeTaskObject<CollectableObject>(_taskObjectId, this);
    SceneObjectsRegistry::IncludeGuidOwner<CollectableObject>(Guid(), this);
    _registered = true;
}

void CollectableObject::OnDestroy() {
    // An object destroyed before its Awake ran has no entries to remove.
    if (!_registered) return;
    if (_taskObjectId != TaskObjectId::None) SceneObjectsRegistry::ExcludeTaskObject<CollectableObject>(_taskObjectId);
    SceneObjectsRegistry::ExcludeGuidOwner<CollectableObject>(Guid());
    _registered = false;
}

void CollectableObject::Init(bool isCollected) {
    _isCollected = isCollected;
    GetGameObject()->SetActive(!isCollected);
}

ItemsDropConfig CollectableObject::Collect() {
    GetGameObject()->SetActive(false);
    // Set before the event, so listeners that ask IsCollected or CanBeActivated already see the
    // item as taken.
    _isCollected = true;
    Collected.Raise(this);
    // The "CollectItem" sound waits for a narrow door of the audio playback.
    return _drop;
}

glm::vec3 CollectableObject::CollectPosition() const { return GetTransform()->GetPosition(); }

// The reference points to a game object, so the locker interface is looked up on it at each call;
// no object gives null.
ITaskObjectLocker* CollectableObject::Locker() const {
    return _locker ? _locker->GetComponent<ITaskObjectLocker>() : nullptr;
}

}  // namespace Tundralis::Gameplay
