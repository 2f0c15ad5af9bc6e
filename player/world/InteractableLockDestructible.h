#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/world/InteractableLock.h"

namespace Tundralis::Gameplay {

class DestructibleObject;

// Locked while its destructible stands; announces once it is destroyed.
// Field: `_lockingObject` (the destructible's object).
class InteractableLockDestructible : public InteractableLock {
public:
    ENGINE_CLASS(InteractableLockDestructible, InteractableLock)
    static inline const char* const MissingObjectMessage =
        "Destructible is not assigned for InteractableLockDestructible component";

    bool IsLocked() const override;
    void SetLockingObject(DestructibleObject* object);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    Engine::Ref<DestructibleObject> _lockingObject;
    Engine::Subscription _destroyed;
};

}  // namespace Tundralis::Gameplay
