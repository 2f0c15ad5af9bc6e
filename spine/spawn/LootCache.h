#pragma once

#include "spine/spawn/SimpleObjectType.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::EntitiesSpawnSystem {

// The sub-type of loot caches (the dog's diggable ones among them) in the simple pool.
class LootCache : public SimpleObjectType {
public:
    ENGINE_CLASS(LootCache, SimpleObjectType)
};

}  // namespace Tundralis::EntitiesSpawnSystem
