/*
 * Puts the navigation service, snapshot, mover and link types into the registry passed in, each
 * under a written-out string name, so renaming a C++ class leaves its registered name as it was.
 */
#include "platform/navigation/RegisterPlatformNavigationTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshLink.h"
#include "platform/navigation/NavmeshMover.h"
#include "platform/navigation/NavmeshSnapshot.h"

namespace Engine {

void RegisterPlatformNavigationTypes(TypeRegistry& types) {
    types.Register<NavigationService>("Engine.NavigationService");
    types.Register<NavmeshSnapshot>("Engine.NavmeshSnapshot");
    types.Register<NavmeshMover>("Engine.NavmeshMover");
    types.Register<NavmeshLink>("Engine.NavmeshLink");
}

}  // namespace Engine
