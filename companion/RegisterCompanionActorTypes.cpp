/*
 * Enters the dog's components and its states' data containers in the type registry under string
 * names. Components are registered with the interfaces they are listed with, while containers go
 * through one template that also registers a constructor taking the companion. The clip-event
 * receivers of the animation are declared in the same pass.
 */
#include "companion/RegisterCompanionActorTypes.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "combat/enemies/IVisualLayersBaker.h"
#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionInteraction.h"
#include "companion/CompanionNoGoZone.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/CompanionViewHandler.h"
#include "companion/HeadSightConeLimiter.h"
#include "companion/VisualLayersBaker.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/FollowingCharacterStateDataContainer.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// A state's data container, made by the companion for its state with the companion as argument.
template <typename Container>
void RegisterContainer(Engine::TypeRegistry& types, const char* name) {
    using Base = SimpleStateMachine::DataContainer<Companion>;
    // Callers pass the bare class name and the namespace prefix is added here, so a full name
    // would end up with the prefix twice.
    types.Register<Container, Base>(std::string("Tundralis.Gameplay.Companion.") + name);
    // The type_identity is an empty tag that carries the constructor's argument list as a type, so
    // no Companion is needed at registration. A container must therefore be constructible from a
    // Companion pointer.
    types.RegisterConstructor<Container, Base>(std::type_identity<std::tuple<Companion*>>());
}

}  // namespace

void RegisterCompanionActorTypes(Engine::TypeRegistry& types) {
    // The types after the class are the interfaces it is registered with; an interface newly added
    // to the class has to be added here as well.
    types.Register<Companion, ISkinable, ICompanionControl, IDrivingCompanion, Gameplay::ICompanion>(
        "Tundralis.Gameplay.Companion.Companion");
    types.Register<CompanionPathfindingBehaviour, ICompanionPathfinding>(
        "Tundralis.Gameplay.Companion.CompanionPathfindingBehaviour");
    types.Register<CompanionAnimation>("Tundralis.Gameplay.Companion.CompanionAnimation");
    types.Register<CompanionViewHandler>("Tundralis.Gameplay.Companion.CompanionViewHandler");
    types.Register<CompanionInteraction>("Tundralis.Gameplay.Companion.CompanionInteraction");
    types.Register<CompanionNoGoZone, IInteractable, ICompanionNoGoZone>("Tundralis.Gameplay.Companion.CompanionNoGoZone");
    types.Register<HeadSightConeLimiter>("Tundralis.HeadSightConeLimiter");
    // The registered name has no Gameplay part although the class lives in that namespace. Names
    // are separate strings, so moving or renaming a class does not change them, and data that uses
    // a name depends on its exact spelling.
    types.Register<Gameplay::VisualLayersBaker, Gameplay::IVisualLayersBaker>("Tundralis.VisualLayersBaker");
    // Takes no registry: the receivers are declared by the animation class itself.
    CompanionAnimation::DeclareClipEventReceivers();

    RegisterContainer<AttackStateDataContainer>(types, "AttackStateDataContainer");
    RegisterContainer<FollowingCharacterStateDataContainer>(types, "FollowingCharacterStateDataContainer");
    RegisterContainer<WaitingIdleStateDataContainer>(types, "WaitingIdleStateDataContainer");
    RegisterContainer<ForceUnstuckStateDataContainer>(types, "ForceUnstuckStateDataContainer");
    // The name is spelt just as the class is; correcting only one of the two would make them
    // differ.
    RegisterContainer<GoToRestPointStateDataContiner>(types, "GoToRestPointStateDataContiner");
    RegisterContainer<IsInBedStateDataContainer>(types, "IsInBedStateDataContainer");
    RegisterContainer<IsWaitingForPetStateDataContainer>(types, "IsWaitingForPetStateDataContainer");
    RegisterContainer<SittingInTheSnowMobileStateDataContainer>(types, "SittingInTheSnowMobileStateDataContainer");
    RegisterContainer<ScavengeForLootCacheStateDataContainer>(types, "ScavengeForLootCacheStateDataContainer");
    RegisterContainer<DiggingLootStateDataContainer>(types, "DiggingLootStateDataContainer");
}

}  // namespace Tundralis::Gameplay::Companion
