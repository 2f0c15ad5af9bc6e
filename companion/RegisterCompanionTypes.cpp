#include "companion/RegisterCompanionTypes.h"

#include "companion/RegisterCompanionActorTypes.h"
#include "companion/RegisterCompanionSpawnTypes.h"
#include "companion/scavenge/LootCacheUpgradableBehaviour.h"
#include "companion/friendship/RegisterFriendshipTypes.h"
#include "platform/core/TypeRegistry.h"
#include "upgrades/ILootCacheBehaviour.h"
#include "upgrades/IStateChangeableObjectBehaviour.h"

namespace Tundralis {

void RegisterCompanionTypes(Engine::TypeRegistry& types) {
    Gameplay::Companion::RegisterCompanionActorTypes(types);
    Gameplay::Companion::RegisterCompanionSpawnTypes(types);
    types.Register<LootCacheUpgradableBehaviour, IStateChangeableObjectBehaviour, ILootCacheBehaviour>(
        "Tundralis.LootCacheUpgradableBehaviour");
    RegisterFriendshipTypes(types);
}

}  // namespace Tundralis
