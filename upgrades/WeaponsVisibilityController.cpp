/*
 * Loads the pairs of workshop and weapon object and keeps the controller listed in
 * SceneObjectsRegistry between Awake and OnDestroy. The crafter reference has to be filled by
 * ReadFields or Setup before Awake runs, because the registry id is taken from it there.
 */
#include "upgrades/WeaponsVisibilityController.h"

#include "crafting/CraftFields.h"
#include "crafting/MultiCrafter.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis {

void WeaponsVisibilityController::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_multiCrafter", _multiCrafter);
    const size_t count = fields.ArraySize("_workshopWeaponObjects");
    // Sized before the references are deferred: they write into these entries.
    _workshopWeaponObjects.assign(count, WorkshopWeaponObjectPair{});
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader pair = fields.Element("_workshopWeaponObjects", i);
        _workshopWeaponObjects[i].WorkshopId = CraftFields::Read(pair, "WorkshopId", WorkshopId::None);
        pair.Reference("WeaponObject", _workshopWeaponObjects[i].WeaponObject);
    }
}

void WeaponsVisibilityController::Setup(MultiCrafter* crafter, std::vector<WorkshopWeaponObjectPair> pairs) {
    _multiCrafter = crafter;
    _workshopWeaponObjects = std::move(pairs);
}

void WeaponsVisibilityController::Awake() {
    MultiCrafter* crafter = _multiCrafter.Get();
    // Without a crafter there is no id to register under, so _registered stays false and OnDestroy
    // leaves the registry alone.
    if (crafter == nullptr) return;
    // The id is copied so that OnDestroy can remove the same entry without asking the crafter,
    // which may be gone by then.
    _registeredId = static_cast<int>(crafter->CrafterId());
    SceneObjectsRegistry::Include<WeaponsVisibilityController>(_registeredId, this);
    _registered = true;
}

void WeaponsVisibilityController::OnDestroy() {
    if (_registered) SceneObjectsRegistry::Exclude<WeaponsVisibilityController>(_registeredId);
    _registered = false;
}

}  // namespace Tundralis
