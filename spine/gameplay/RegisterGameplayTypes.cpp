#include "spine/gameplay/RegisterGameplayTypes.h"

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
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
    types.Register<SceneContext, Engine::Component>("Tundralis.SceneContext");
    types.Register<GameplaySceneContext, SceneContext, Engine::Component>("Tundralis.Gameplay.GameplaySceneContext");
    types.Register<SceneWithEntitiesContext, GameplaySceneContext, Engine::Component>("Tundralis.Gameplay.SceneWithEntitiesContext");
    types.Register<E1_TheBeginning_SceneContext, SceneWithEntitiesContext, Engine::Component>(
        "Tundralis.Gameplay.E1_TheBeginning_SceneContext");
    types.Register<E2_TheRoad, SceneWithEntitiesContext, Engine::Component>("Tundralis.Gameplay.E2_TheRoad");
    types.Register<ExpeditionSceneContext, SceneWithEntitiesContext, Engine::Component>("Tundralis.Gameplay.ExpeditionSceneContext");
    types.Register<ScavengeSceneContext, SceneWithEntitiesContext, Engine::Component>("Tundralis.Gameplay.ScavengeSceneContext");
}

}  // namespace Tundralis
