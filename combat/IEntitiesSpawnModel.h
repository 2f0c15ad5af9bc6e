#pragma once

#include <string>
#include <vector>

namespace Tundralis {

// The spawn system as scavenge content uses it: one entity of a type and
// sub-type (registered type names) with its spawn parameter types.
class IEntitiesSpawnModel {
public:
    virtual ~IEntitiesSpawnModel() = default;
    virtual void SpawnSingleEntity(const std::string& entityType, const std::string& entitySubType,
                                   const std::vector<std::string>& spawnParams) = 0;
};

}  // namespace Tundralis
