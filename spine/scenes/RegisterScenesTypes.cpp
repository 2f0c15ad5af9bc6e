/*
 * Ties four scene classes to the text names the type registry knows them by. The strings stand
 * apart from the C++ names, so renaming a class here leaves its registered name as it was.
 */
#include "spine/scenes/RegisterScenesTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "spine/scenes/GlobalTintSettings.h"
#include "spine/scenes/SceneContext.h"
#include "spine/scenes/SceneLoadingTextsSettings.h"
#include "spine/scenes/ScenesSettings.h"

namespace Tundralis {

void RegisterScenesTypes(Engine::TypeRegistry& types) {
    types.Register<SceneContext>("Tundralis.SceneContext");
    types.Register<ScenesSettings>("Tundralis.ScenesSettings");
    types.Register<SceneLoadingTextsSettings>("Tundralis.SceneLoadingTextsSettings");
    types.Register<GlobalTintSettings>("Tundralis.GlobalTintSettings");
}

}  // namespace Tundralis
