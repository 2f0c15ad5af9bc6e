#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/spawn/SpawnTypes.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/gameplay/IEntitySpawnPoint.h"

namespace Tundralis::EntitiesSpawnSystem {

// A designer-placed point that accepts entities of one class. Fields:
// `_spawnPointId` (GUID text), `_entityType` (registered class name),
// `_availableParamsForEntities` (spawn parameter class names; empty allows
// any), `_prioritizeIfChoosen`, `_inheritRotation`, `_handlers` (components
// of event-driven spawn handlers). Registered as a GUID owner while it lives.
class EntitySpawnPoint : public Engine::Component, public Gameplay::IEntitySpawnPoint {
public:
    ENGINE_CLASS(EntitySpawnPoint, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // For points made by code (streamed chunks, tests); call before the object goes live.
    void Setup(SerializableGuid id, std::optional<std::type_index> entityType, SpawnParams restrictions = {},
               bool prioritize = false, bool inheritRotation = false);

    const SerializableGuid& SpawnPointId() const { return _spawnPointId; }
    // The id's canonical text, as the save writes it.
    const std::string& SpawnPointKey() const { return _spawnPointKey; }
    // None when the authored name resolves to no class.
    std::optional<std::type_index> EntityType() const { return _entityType; }
    bool PrioritizeIfChoosen() const { return _prioritizeIfChoosen; }
    bool InheritRotation() const { return _inheritRotation; }
    const SpawnParams& PointRestrictions() const { return _pointRestrictions; }

    bool EntityAlreadySpawned() const { return _entityAlreadySpawned; }
    void SetEntityAlreadySpawned(bool spawned) { _entityAlreadySpawned = spawned; }
    void MarkSpawned() { _entityAlreadySpawned = true; }

    // Drops empty handler entries, then initialises the event-driven ones in order.
    void InitSpawnPoint() override;

private:
    SerializableGuid _spawnPointId;
    std::string _spawnPointKey;
    std::optional<std::type_index> _entityType;
    std::string _entityTypeName;
    SpawnParams _pointRestrictions;
    bool _prioritizeIfChoosen = false;
    bool _inheritRotation = false;
    std::vector<Engine::Ref<Engine::Component>> _handlers;
    bool _entityAlreadySpawned = false;
    bool _registered = false;
};

}  // namespace Tundralis::EntitiesSpawnSystem
