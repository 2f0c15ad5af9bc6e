/*
 * Makes the settings collection known to the type registry under its full text name, which is
 * separate from the C++ identifier.
 */
#include "spine/settings/RegisterSettingsTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/core/TypeRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"

namespace Tundralis {

void RegisterSettingsTypes(Engine::TypeRegistry& types) {
    types.Register<LocalSettingsCollection>("Tundralis.LocalSettingsCollection");
}

}  // namespace Tundralis
