/*
 * Passes one type registry through the registration of each spine area in turn, so a caller needs
 * a single call to have them all registered.
 */
#include "spine/RegisterSpineTypes.h"

#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/RegisterGameplayTypes.h"
#include "spine/progress/RegisterProgressTypes.h"
#include "spine/root/RegisterRootTypes.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/settings/RegisterSettingsTypes.h"

namespace Tundralis {

void RegisterSpineTypes(Engine::TypeRegistry& types) {
    RegisterRootTypes(types);
    RegisterScenesTypes(types);
    RegisterSettingsTypes(types);
    RegisterProgressTypes(types);
    RegisterGameplayTypes(types);
}

}  // namespace Tundralis
