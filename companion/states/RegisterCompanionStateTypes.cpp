/*
 * Enters the companion's states and conditions into a type registry under dotted names, so that
 * they can be looked up by text. RegisterCompanionStateTypes passes each class with its short name
 * to one of two templates, which add the shared prefix and the base types.
 */
#include "companion/states/RegisterCompanionStateTypes.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "companion/conditions/CompanionStateCondition.h"
#include "companion/states/AttackState.h"
#include "companion/states/FollowingCharacterState.h"
#include "companion/states/ForceUnstuckState.h"
#include "companion/states/GoToRestPointState.h"
#include "companion/states/IsInBedState.h"
#include "companion/states/IsWaitingForPetState.h"
#include "companion/states/SittingInTheSnowMobileState.h"
#include "companion/states/WaitingIdleState.h"
#include "platform/bt/BtNode.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// The trailing dot matters because the short name is appended directly: "AttackState" becomes
// "Tundralis.Gameplay.Companion.AttackState".
constexpr const char* Namespace = "Tundralis.Gameplay.Companion.";

template <typename State>
void RegisterState(Engine::TypeRegistry& types, const char* name) {
    types.Register<State, SimpleStateMachine::IState, ICompanionState>(std::string(Namespace) + name);
    // The empty tag carries the constructor's parameter list as a type, with no value behind it. A
    // state registered here must therefore be constructible from a single Companion pointer.
    types.RegisterConstructor<State, SimpleStateMachine::IState, ICompanionState>(
        std::type_identity<std::tuple<Companion*>>{});
}

// Conditions are registered as behaviour tree nodes, and unlike the states they get no constructor
// entry here.
template <typename Condition>
void RegisterCondition(Engine::TypeRegistry& types, const char* name) {
    types.Register<Condition, Engine::BtNode>(std::string(Namespace) + name);
}

}  // namespace

// The names are written by hand, so renaming a class does not change its registered name. A new
// state or condition needs its own line here, and anything that refers to a type by name must use
// the same spelling.
void RegisterCompanionStateTypes(Engine::TypeRegistry& types) {
    RegisterState<AttackState>(types, "AttackState");
    RegisterState<FollowingCharacterState>(types, "FollowingCharacterState");
    RegisterState<WaitingIdleState>(types, "WaitingIdleState");
    RegisterState<ForceUnstuckState>(types, "ForceUnstuckState");
    RegisterState<GoToRestPointState>(types, "GoToRestPointState");
    RegisterState<IsInBedState>(types, "IsInBedState");
    RegisterState<IsWaitingForPetState>(types, "IsWaitingForPetState");
    RegisterState<SittingInTheSnowMobileState>(types, "SittingInTheSnowMobileState");

    RegisterCondition<CompanionIsDigging>(types, "CompanionIsDigging");
    RegisterCondition<CompanionIsInBed>(types, "CompanionIsInBed");
    RegisterCondition<CompanionIsRidingInSnowMobile>(types, "CompanionIsRidingInSnowMobile");
    RegisterCondition<CompanionIsScavengingForLoot>(types, "CompanionIsScavengingForLoot");
    RegisterCondition<CompanionRestPointExists>(types, "CompanionRestPointExists");
    RegisterCondition<CompanionIsWaitingForPetIdle>(types, "CompanionIsWaitingForPetIdle");
    RegisterCondition<CompanionIsWaitingIdle>(types, "CompanionIsWaitingIdle");
    RegisterCondition<CompanionHasCombatTarget>(types, "CompanionHasCombatTarget");
    RegisterCondition<CompanionRequestedForceUnstuck>(types, "CompanionRequestedForceUnstuck");
    RegisterCondition<IsCharacterInColdZone>(types, "IsCharacterInColdZone");
}

}  // namespace Tundralis::Gameplay::Companion
