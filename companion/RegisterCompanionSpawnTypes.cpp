/*
 * Registers the dog's config assets, spawn resolver, teleporter, bed and scavenge spawn point by
 * name, then its gameplay rows.
 */
#include "companion/RegisterCompanionSpawnTypes.h"

#include "companion/CompanionRows.h"
#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionsConfigs.h"
#include "companion/config/CompanionsSpawnData.h"
#include "companion/management/CompanionScavengeSpawnPoint.h"
#include "companion/management/DogBedProgressable.h"
#include "companion/spawn/CompanionTeleporter.h"
#include "companion/spawn/DogCompanionSpawnResolver.h"
#include "companion/spawn/ICompanionSpawnResolver.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Companion {

void RegisterCompanionSpawnTypes(Engine::TypeRegistry& types) {
    types.Register<CompanionConfig>("Tundralis.Gameplay.Companion.CompanionConfig");
    types.Register<CompanionsConfigs>("Tundralis.Gameplay.Companion.CompanionsConfigs");
    types.Register<CompanionsSpawnData>("Tundralis.Gameplay.Companion.CompanionsSpawnData");
    // The resolver is the one type here registered with an interface, ICompanionSpawnResolver; the
    // others are registered as themselves alone.
    types.Register<DogCompanionSpawnResolver, ICompanionSpawnResolver>(
        "Tundralis.Gameplay.Companion.DogCompanionSpawnResolver");
    types.Register<CompanionTeleporter>("Tundralis.Gameplay.Companion.CompanionTeleporter");
    types.Register<DogBedProgressable>("Tundralis.Gameplay.Companion.DogBedProgressable");
    types.Register<CompanionScavengeSpawnPoint>("Tundralis.Gameplay.Companion.CompanionScavengeSpawnPoint");
    // The rows are registered by a call that does not receive `types`, so this function has to run
    // for them even though they are not among the names above.
    RegisterCompanionRows();
}

}  // namespace Tundralis::Gameplay::Companion
