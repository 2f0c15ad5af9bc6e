/*
 * Ties a generator component's lifetime to the scene registry: Awake enters it under its id and
 * OnDestroy takes it out again.
 */
#include "crafting/idleloot/IdleLootGenerator.h"

#include "crafting/CraftFields.h"
#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void IdleLootGenerator::ReadFields(Engine::FieldReader& fields) {
    _id = CraftFields::Read(fields, "_id", IdleLootGeneratorId::WaterTank);
    fields.Reference("_uiOwner", _uiOwner);
}

Brask::UICore::UIOwner* IdleLootGenerator::GetUIOwner() const { return _uiOwner.Get(); }

void IdleLootGenerator::SetUIOwner(Brask::UICore::UIOwner* owner) { _uiOwner = Engine::Ref<Brask::UICore::UIOwner>(owner); }

void IdleLootGenerator::Awake() {
    // Both registry calls use the current id, so it has to be set before Awake and stay the same
    // until OnDestroy.
    SceneObjectsRegistry::Include<IdleLootGenerator>(static_cast<int>(_id), this);
    _registered = true;
}

void IdleLootGenerator::OnDestroy() {
    // The flag keeps a generator that never woke from removing an entry it did not make.
    if (_registered) SceneObjectsRegistry::Exclude<IdleLootGenerator>(static_cast<int>(_id));
    _registered = false;
}

}  // namespace Tundralis
