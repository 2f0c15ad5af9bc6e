/*
 * Single entry point that registers the companion feature's types. It calls the narrower register
 * functions for actor, spawning, friendship, abilities, skins and states, and adds directly the
 * few types that belong to scavenging. The same registry is passed through them all, except for
 * the scavenge rows, which take none.
 */
#include "companion/RegisterCompanionTypes.h"

#include <tuple>
#include <type_traits>

#include "companion/abilities/RegisterAbilitiesTypes.h"
#include "companion/friendship/RegisterFriendshipTypes.h"
#include "companion/RegisterCompanionActorTypes.h"
#include "companion/RegisterCompanionSpawnTypes.h"
#include "companion/scavenge/CompanionScavengeRows.h"
#include "companion/scavenge/LootCacheUpgradableBehaviour.h"
#include "companion/skins/RegisterSkinsTypes.h"
#include "companion/states/DiggingLootState.h"
#include "companion/states/RegisterCompanionStateTypes.h"
#include "companion/states/ScavengeForLootCacheState.h"
#include "companion/ui/CompanionGoToScavengeButtonView.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"

namespace Tundralis {

namespace {

// A dog state the template lists by name, built with the companion.
template <typename State>
void RegisterDogState(Engine::TypeRegistry& types, const char* name) {
    using namespace Gameplay::Companion;
    // The name is used as given, so callers pass it in full, namespace included. Both interfaces
    // are listed because a dog state serves as a plain IState and as an ICompanionState.
    types.Register<State, SimpleStateMachine::IState, ICompanionState>(name);
    // Repeats the interface list of the line above and names the argument list, a single Companion
    // pointer, which the state's public constructor must accept.
    types.RegisterConstructor<State, SimpleStateMachine::IState, ICompanionState>(std::type_identity<std::tuple<Companion*>>{});
}

}  // namespace

void RegisterCompanionTypes(Engine::TypeRegistry& types) {
    Gameplay::Companion::RegisterCompanionActorTypes(types);
    Gameplay::Companion::RegisterCompanionSpawnTypes(types);
    types.Register<LootCacheUpgradableBehaviour, IStateChangeableObjectBehaviour, ILootCacheBehaviour>(
        "Tundralis.LootCacheUpgradableBehaviour");
    types.Register<Gameplay::Companion::CompanionGoToScavengeButtonView, UI::HintedButtonView, UI::IDogScavengeButtonView>(
        "Tundralis.Gameplay.Companion.CompanionGoToScavengeButtonView");
    // These two states are registered here, apart from the RegisterCompanionStateTypes call at the
    // end.
    RegisterDogState<Gameplay::Companion::ScavengeForLootCacheState>(types, "Tundralis.Gameplay.Companion.ScavengeForLootCacheState");
    RegisterDogState<Gameplay::Companion::DiggingLootState>(types, "Tundralis.Gameplay.Companion.DiggingLootState");
    RegisterFriendshipTypes(types);
    Gameplay::Companion::RegisterCompanionScavengeRows();
    RegisterAbilitiesTypes(types);
    RegisterSkinsTypes(types);
    Gameplay::Companion::RegisterCompanionStateTypes(types);
}

}  // namespace Tundralis
