/*
 * Waits until two referenced objects have both loaded, then moves the upgradable to its last level
 * as soon as the destructible is no longer alive. Enabling starts the waits and also checks at
 * once; whichever object loads last makes the check go through. Disabling drops the subscriptions,
 * and the next enabling works the state out afresh.
 */
#include "upgrades/UpgradableBlocker.h"

#include "platform/core/FieldReader.h"
#include "player/destructibles/DestructibleObject.h"
#include "upgrades/UpgradableObject.h"

namespace Tundralis {

void UpgradableBlocker::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_upgradableObject", _upgradableObject);
    fields.Reference("_destructibleObject", _destructibleObject);
}

void UpgradableBlocker::SetParts(UpgradableObject* upgradable, Gameplay::DestructibleObject* destructible) {
    _upgradableObject = upgradable;
    _destructibleObject = destructible;
}

Brask::UICore::UIOwner* UpgradableBlocker::UIOwner() const {
    return _upgradableObject ? _upgradableObject->UIOwner() : nullptr;
}

UpgradableObjectId UpgradableBlocker::Id() const {
    return _upgradableObject ? _upgradableObject->Id() : UpgradableObjectId::None;
}

void UpgradableBlocker::OnEnable() {
    if (!_upgradableObject || !_destructibleObject) return;
    if (!_upgradableObject->IsInitialized())
        _upgradableInitialized = Engine::Subscription(_upgradableObject->Initialized, [this] {
            _upgradableInitialized.Reset();
            Check();
        });
    if (!_destructibleObject->IsInitialized())
        _destructibleInitialized = Engine::Subscription(_destructibleObject->Initialized, [this] {
            _destructibleInitialized.Reset();
            Check();
        });
    // Needed when both objects were loaded before this component was enabled, since no Initialized
    // event would then start the check.
    Check();
}

void UpgradableBlocker::OnDisable() {
    _upgradableInitialized.Reset();
    _destructibleInitialized.Reset();
    _destroyed.Reset();
}

void UpgradableBlocker::Check() {
    if (!_upgradableObject || !_destructibleObject) return;
    if (!_upgradableObject->IsInitialized() || !_destructibleObject->IsInitialized()) return;
    // A destructible that was already gone on load is handled here directly; the subscription
    // below serves only one that is still alive.
    if (!_destructibleObject->IsAlive()) {
        Switch();
        return;
    }
    _destroyed = Engine::Subscription(_destructibleObject->Destroyed, [this](Gameplay::DestructibleObject*) { Switch(); });
}

void UpgradableBlocker::Switch() {
    _destroyed.Reset();
    // Passing false makes this an ordinary level change, with expiry calls and particles, and
    // leaves the upgradable's initialized flag alone.
    _upgradableObject->SetLevel(_upgradableObject->MaxLevel(), false);
}

}  // namespace Tundralis
