#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {

class IUpgradableForcable;

// Pushes an upgradable or state-changeable object to its last look when a
// sniper shot hits this object; it then switches itself off.
// Field: `_upgradableForcable` (path of the object carrying the forcable).
class UpgradableUnlocker : public Engine::Component {
public:
    ENGINE_CLASS(UpgradableUnlocker, Component)
    // The physics layer the sniper shot tests.
    static inline const char* const LayerName = "UpgradableUnlocker";

    Engine::Event<> EventOnUnlock;

    void ForceUnlock();

    // Test and content seam.
    void SetForcable(Engine::Object* owner) { _upgradableForcable = owner; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::Object> _upgradableForcable;
};

}  // namespace Tundralis
