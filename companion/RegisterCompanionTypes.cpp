#include "companion/RegisterCompanionTypes.h"

#include "companion/RegisterCompanionActorTypes.h"
#include "companion/RegisterCompanionSpawnTypes.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void RegisterCompanionTypes(Engine::TypeRegistry& types) {
    (void)types;
    Gameplay::Companion::RegisterCompanionActorTypes(types);
    Gameplay::Companion::RegisterCompanionSpawnTypes(types);
}

}  // namespace Tundralis
