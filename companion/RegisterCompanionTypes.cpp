#include "companion/RegisterCompanionTypes.h"

#include "platform/core/TypeRegistry.h"

namespace Tundralis {

void RegisterCompanionTypes(Engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace Tundralis
