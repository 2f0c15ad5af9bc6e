#include "companion/RegisterCompanionActorTypes.h"

#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/HeadSightConeLimiter.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Companion {

void RegisterCompanionActorTypes(Engine::TypeRegistry& types) {
    types.Register<CompanionPathfindingBehaviour>("Tundralis.Gameplay.Companion.CompanionPathfindingBehaviour");
    types.Register<CompanionAnimation>("Tundralis.Gameplay.Companion.CompanionAnimation");
    types.Register<HeadSightConeLimiter>("Tundralis.HeadSightConeLimiter");
    CompanionAnimation::DeclareClipEventReceivers();
}

}  // namespace Tundralis::Gameplay::Companion
