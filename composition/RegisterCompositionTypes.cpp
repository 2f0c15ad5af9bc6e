#include "composition/RegisterCompositionTypes.h"

#include "composition/taskobjects/RegisterTaskObjectsTypes.h"
#include "spine/root/GameStateCreators.h"

namespace Tundralis {

void RegisterCompositionTypes(Engine::TypeRegistry& types) {
    RegisterTaskObjectsTypes(types);
    GameStateCreators::SetDefault(&GameStateCreators::AllStates);
}

}  // namespace Tundralis
