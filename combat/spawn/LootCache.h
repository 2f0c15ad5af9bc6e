#pragma once

#include "combat/spawn/EntitySubType.h"

namespace Tundralis::EntitiesSpawnSystem {

// The sub-type of the dog's diggable loot caches among spawned state-changeable objects.
class LootCache : public EntitySubType {};

}  // namespace Tundralis::EntitiesSpawnSystem
