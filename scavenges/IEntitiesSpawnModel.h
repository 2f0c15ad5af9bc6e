#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Event.h"

namespace Tundralis::EntitiesSpawnSystem {
class ISpawnableEntity;
}

namespace Tundralis {

// The spawn system as scavenge content uses it: one entity of a type and
// sub-type (registered type names) with its spawn parameter types.
class IEntitiesSpawnModel {
public:
    virtual ~IEntitiesSpawnModel() = default;
    virtual void SpawnSingleEntity(const std::string& entityType, const std::string& entitySubType,
                                   const std::vector<std::string>& spawnParams) = 0;
    // Raised for every entity once it is placed and set up.
    virtual Engine::Event<EntitiesSpawnSystem::ISpawnableEntity&>& EntitySpawnedEvent() = 0;
    // The live entities of a spawn class, in spawn order; null (logged) without a resolver for it.
    virtual const std::vector<EntitiesSpawnSystem::ISpawnableEntity*>* GetEntitiesByType(std::type_index entityType) const = 0;
};

}  // namespace Tundralis
