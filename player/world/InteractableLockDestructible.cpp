/*
 * Ties a lock's status to a destructible: IsLocked asks it afresh on every call, and its Destroyed
 * event triggers the announcement.
 */
#include "player/world/InteractableLockDestructible.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "player/destructibles/DestructibleObject.h"

namespace Tundralis::Gameplay {

void InteractableLockDestructible::ReadFields(Engine::FieldReader& fields) {
    InteractableLock::ReadFields(fields);
    fields.Reference("_lockingObject", _lockingObject);
}

void InteractableLockDestructible::SetLockingObject(DestructibleObject* object) { _lockingObject = object; }

// With no object assigned this reads as unlocked.
bool InteractableLockDestructible::IsLocked() const { return _lockingObject && _lockingObject->IsAlive(); }

// The subscription is made just here, so the object has to be set before Start runs.
void InteractableLockDestructible::Start() {
    if (!_lockingObject) {
        Engine::Log::Error(MissingObjectMessage, GetGameObject());
        return;
    }
    _destroyed = Engine::Subscription(_lockingObject->Destroyed, [this](DestructibleObject*) { EmitLockStatusChanged(); });
}

}  // namespace Tundralis::Gameplay
