#pragma once

#include "spine/spawn/EntitySubType.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::EntitiesSpawnSystem {

// The sub-types of pooled scene objects (loot caches, crates, collectables):
// each keys an item of the simple pool.
class SimpleObjectType : public EntitySubType {
public:
    ENGINE_CLASS(SimpleObjectType, EntitySubType)
};

class LootCrate : public SimpleObjectType {
public:
    ENGINE_CLASS(LootCrate, SimpleObjectType)
};

}  // namespace Tundralis::EntitiesSpawnSystem
