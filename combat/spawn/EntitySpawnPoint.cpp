/*
 * Fills a spawn point from its authored fields, or from code, through the one Setup, and enters it
 * in the scene registry under its canonical GUID text from Awake until OnDestroy. Setup computes
 * that key, so it has to run before Awake; handlers are pruned and started separately, by
 * InitSpawnPoint.
 */
#include "combat/spawn/EntitySpawnPoint.h"

#include <algorithm>
#include <utility>

#include "combat/spawn/IEventDrivenSpawnHandler.h"
#include "framework/SerializableType.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::EntitiesSpawnSystem {

void EntitySpawnPoint::ReadFields(Engine::FieldReader& fields) {
    Setup(SerializableGuid::FromString(fields.String("_spawnPointId")),
          SerializableType::GetTypeFromStr(fields.String("_entityType")),
          SerializableTypesCollection::ConvertStringsToTypes(fields.Strings("_availableParamsForEntities")),
          fields.Bool("_prioritizeIfChoosen"), fields.Bool("_inheritRotation"));
    fields.References("_handlers", _handlers);
}

void EntitySpawnPoint::Setup(SerializableGuid id, std::optional<std::type_index> entityType, SpawnParams restrictions,
                             bool prioritize, bool inheritRotation) {
    _spawnPointId = std::move(id);
    _spawnPointKey = CanonicalGuidText(_spawnPointId.Value.value_or(std::string()));
    _entityType = entityType;
    _pointRestrictions = std::move(restrictions);
    _prioritizeIfChoosen = prioritize;
    _inheritRotation = inheritRotation;
}

void EntitySpawnPoint::Awake() {
    SceneObjectsRegistry::IncludeGuidOwner<EntitySpawnPoint>(_spawnPointKey, this);
    _registered = true;
}

void EntitySpawnPoint::OnDestroy() {
    // Removal goes by key alone, so only a point that did register may ask for it; one destroyed
    // before its Awake could otherwise take out the entry of another point with the same key.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<EntitySpawnPoint>(_spawnPointKey);
    _registered = false;
}

void EntitySpawnPoint::InitSpawnPoint() {
    // Dead references go first, so the loop casts only live components. Handlers that are not
    // event-driven stay in the list and are simply not started.
    _handlers.erase(std::remove_if(_handlers.begin(), _handlers.end(),
                                   [](const Engine::Ref<Engine::Component>& handler) { return !handler.IsAlive(); }),
                    _handlers.end());
    for (const Engine::Ref<Engine::Component>& handler : _handlers)
        if (auto* eventDriven = dynamic_cast<IEventDrivenSpawnHandler*>(handler.Get())) eventDriven->Init();
}

}  // namespace Tundralis::EntitiesSpawnSystem
