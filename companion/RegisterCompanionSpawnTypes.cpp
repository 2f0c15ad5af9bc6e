#include "companion/RegisterCompanionSpawnTypes.h"

#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionsConfigs.h"
#include "companion/config/CompanionsSpawnData.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Companion {

void RegisterCompanionSpawnTypes(Engine::TypeRegistry& types) {
    types.Register<CompanionConfig>("Tundralis.Gameplay.Companion.CompanionConfig");
    types.Register<CompanionsConfigs>("Tundralis.Gameplay.Companion.CompanionsConfigs");
    types.Register<CompanionsSpawnData>("Tundralis.Gameplay.Companion.CompanionsSpawnData");
}

}  // namespace Tundralis::Gameplay::Companion
