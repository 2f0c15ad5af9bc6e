/*
 * Ties the names content uses for scene contexts to the C++ classes behind them. One function
 * fills the registry it is handed and keeps no state of its own, so the classes become creatable
 * by name in whichever registry the caller passes.
 */
#include "spine/gameplay/RegisterGameplayTypes.h"

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/CinematicSceneContext.h"
#include "spine/gameplay/E1_TheBeginning_SceneContext.h"
#include "spine/gameplay/E2_TheRoad.h"
#include "spine/gameplay/ExpeditionSceneContext.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/ScavengeSceneContext.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"
#include "spine/scenes/SceneContext.h"

namespace Tundralis {

void RegisterGameplayTypes(Engine::TypeRegistry& types) {
    using namespace Gameplay;
    // The base context first: the contexts inherit its chain of bases. Content
    // creates them as components, so each also lists Engine::Component.
    types.Register<SceneContext>("Tundralis.SceneContext");
    types.Register<GameplaySceneContext>("Tundralis.Gameplay.GameplaySceneContext");
    types.Register<CinematicSceneContext>("Tundralis.Gameplay.CinematicSceneContext");
    // Follows GameplaySceneContext, which it derives from, and precedes ScavengeSceneContext,
    // which derives from it; keep a new context below its base in the same way.
    types.Register<SceneWithEntitiesContext>("Tundralis.Gameplay.SceneWithEntitiesContext");
    types.Register<E1_TheBeginning_SceneContext>(
        "Tundralis.Gameplay.E1_TheBeginning_SceneContext");
    types.Register<E2_TheRoad>("Tundralis.Gameplay.E2_TheRoad");
    types.Register<ExpeditionSceneContext>("Tundralis.Gameplay.ExpeditionSceneContext");
    types.Register<ScavengeSceneContext>("Tundralis.Gameplay.ScavengeSceneContext");
}

}  // namespace Tundralis
