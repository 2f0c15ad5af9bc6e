/*
 * Forces the referenced object to its last upgrade, tells the listeners and then deactivates its
 * own game object.
 */
#include "upgrades/UpgradableUnlocker.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "upgrades/IUpgradableForcable.h"

namespace Tundralis {

void UpgradableUnlocker::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_upgradableForcable", _upgradableForcable);
}

void UpgradableUnlocker::ForceUnlock() {
    IUpgradableForcable* forcable = nullptr;
    // The reference may name a game object, whose component is then looked up, or directly an
    // object that implements the interface.
    if (auto* object = dynamic_cast<Engine::GameObject*>(_upgradableForcable.Get()))
        forcable = object->GetComponent<IUpgradableForcable>();
    else
        forcable = dynamic_cast<IUpgradableForcable*>(_upgradableForcable.Get());
    if (forcable != nullptr) forcable->ForceMaxUpgrade();
    else Engine::Log::Error("UpgradableUnlocker has no forcable object", GetGameObject());
    // Raised even when no forcable was found, and before the deactivation, so listeners run ahead
    // of the switch-off.
    EventOnUnlock.Raise();
    GetGameObject()->SetActive(false);
}

}  // namespace Tundralis
