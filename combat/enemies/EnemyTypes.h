#pragma once

#include "combat/spawn/EntitySubType.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::EntitiesSpawnSystem {

// The enemy sub-types: each keys an enemy's template, settings, pool and drops.
class EnemyType : public EntitySubType {
public:
    ENGINE_CLASS(EnemyType, EntitySubType)
};

class WolfEnemyStupid : public EnemyType {
public:
    ENGINE_CLASS(WolfEnemyStupid, EnemyType)
};

class WolfEnemyNormal : public EnemyType {
public:
    ENGINE_CLASS(WolfEnemyNormal, EnemyType)
};

class WolfEnemyCorrupted : public WolfEnemyNormal {
public:
    ENGINE_CLASS(WolfEnemyCorrupted, WolfEnemyNormal)
};

}  // namespace Tundralis::EntitiesSpawnSystem
