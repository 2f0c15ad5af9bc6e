/*
 * Registers the task object types and the cinematic rows, then installs AllStates as the default
 * by passing the function itself, not a built list.
 */
#include "composition/RegisterCompositionTypes.h"

#include "composition/gameplay/CinematicModelRows.h"
#include "composition/taskobjects/RegisterTaskObjectsTypes.h"
#include "spine/root/GameStateCreators.h"

namespace Tundralis {

void RegisterCompositionTypes(Engine::TypeRegistry& types) {
    RegisterTaskObjectsTypes(types);
    RegisterCinematicModelRows();
    GameStateCreators::SetDefault(&GameStateCreators::AllStates);
}

}  // namespace Tundralis
