#include "sdk/core/SdkTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/core/PellumoServiceSettings.h"

namespace Pellumo {

void RegisterSdkTypes(Engine::TypeRegistry& registry) {
    registry.Register<PellumoSpace::PellumoServiceSettings, Engine::ScriptableObject>(
        PellumoSpace::PellumoServiceSettings::kTypeName);
}

}  // namespace Pellumo
