#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/SerializableGuid.h"
#include "platform/core/Event.h"

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis {

// What the kill tasks read of the spawn model (EntitiesSpawnModel implements
// it): which entity landed on which point, which is about to go, and the
// points of a class with what the save says of them.
class IEntitiesSpawnTracking {
public:
    using SpawnParams = std::vector<std::type_index>;
    // Canonical GUID text of a used point and whether its entity was released.
    using PopulatedPoints = std::vector<std::pair<std::string, bool>>;

    virtual ~IEntitiesSpawnTracking() = default;

    // EntityOnPointSpawned with the id of the point.
    virtual Engine::Event<EntitiesSpawnSystem::ISpawnableEntity&, const SerializableGuid&>&
    EntityOnPointSpawnedWithId() = 0;
    // BeforeReleased: an enemy at its death, before it goes back to its pool.
    virtual Engine::Event<EntitiesSpawnSystem::ISpawnableEntity&>& BeforeReleasedEvent() = 0;

    virtual void ForceEntitySpawn(std::type_index entityType, std::optional<std::type_index> subType,
                                  const SpawnParams& params, const SerializableGuid& pointId,
                                  bool ignoreAlreadySpawned, bool exactTypesForSpawnPointsOnly) = 0;
    // GetSpawnPointsByType as ids, into the caller's list (cleared first, so a
    // list kept by the caller is reused); false when the registry has no list for the class.
    virtual bool GetSpawnPointIdsByType(std::type_index entityType, bool exactOnly,
                                        std::vector<SerializableGuid>& ids) const = 0;
    // TryGetDataSaveDataFromResolver's PopulatedSpawnPointsWithState; false without a resolver for the class.
    virtual bool TryGetPopulatedSpawnPointsWithState(std::type_index entityType, PopulatedPoints& points) const = 0;
    // Spawned on the point and marked released in the resolver's save data.
    virtual bool WasEntityReleasedOnPoint(std::type_index entityType, const SerializableGuid& pointId) const = 0;
};

}  // namespace Tundralis
