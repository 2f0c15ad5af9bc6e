/*
 * Enters the settings asset's class in the type registry under the name by which data can ask for
 * it.
 */
#include "spine/progress/RegisterProgressTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/core/TypeRegistry.h"
#include "spine/progress/GlobalProgressSettings.h"

namespace Tundralis {

void RegisterProgressTypes(Engine::TypeRegistry& types) {
    types.Register<GlobalProgressSettings>("Tundralis.GlobalProgressSettings");
}

}  // namespace Tundralis
