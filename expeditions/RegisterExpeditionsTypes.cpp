#include "expeditions/RegisterExpeditionsTypes.h"

#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ChunkStateData.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay {

void RegisterExpeditionsTypes(Engine::TypeRegistry& types) {
    types.Register<ChunkStateData>("Tundralis.Gameplay.ChunkStateData, Assembly-CSharp");
    types.Register<ChunkGoalHandlerData>("Tundralis.Gameplay.ChunkGoalHandlerData, Assembly-CSharp");
    types.Register<CinematicChunkGoalSettings>("Tundralis.Gameplay.CinematicChunkGoalSettings");
}

}  // namespace Tundralis::Gameplay
