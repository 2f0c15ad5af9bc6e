/*
 * Fills the caller's registry with three classes, each under a fixed string written apart from the
 * C++ name, so renaming a class leaves its string unchanged.
 */
#include "spine/root/RegisterRootTypes.h"

#include "framework/reload/RoutineStarter.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/Game.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Tundralis {

void RegisterRootTypes(Engine::TypeRegistry& types) {
    types.Register<Game>("Tundralis.Game");
    types.Register<PersistentModelsHolder>("Tundralis.PersistentModelsHolder");
    types.Register<Brask::RoutineStarter>("Brask.RoutineStarter");
}

}  // namespace Tundralis
