#pragma once

#include <typeindex>

#include "spine/spawn/ISpawnableEntity.h"

namespace Tundralis::EntitiesSpawnSystem {

// A pooled simple object: the sub-type under which it returns to its pool.
class ISimpleObjectSpawnable : public ISpawnableEntity {
public:
    virtual std::type_index SpawnableType() const = 0;
};

}  // namespace Tundralis::EntitiesSpawnSystem
