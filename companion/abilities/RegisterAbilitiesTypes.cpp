/*
 * Ties the description settings and the abilities window to the names under which the type
 * registry finds them, so this must run before either is looked up by name.
 */
#include "companion/abilities/RegisterAbilitiesTypes.h"

#include "companion/abilities/CompanionAbilitiesWindow.h"
#include "companion/abilities/ProgressableAbilitiesDescriptionSettings.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void RegisterAbilitiesTypes(Engine::TypeRegistry& types) {
    types.Register<ProgressableAbilitiesDescriptionSettings>("Tundralis.ProgressableAbilitiesDescriptionSettings");
    types.Register<CompanionAbilitiesWindow>("Tundralis.CompanionAbilitiesWindow");
}

}  // namespace Tundralis
