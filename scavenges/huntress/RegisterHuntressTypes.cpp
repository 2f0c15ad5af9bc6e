/*
 * Enters the huntress's gameplay classes in the type registry under fixed string names, so they
 * can be found by name. Scene components, event data, her behaviour and the requirement lines each
 * take the registration call that suits how they are made. The animation handlers also declare
 * their event methods here, and her model is added as a gameplay row built from the state it
 * belongs to.
 */
#include "scavenges/huntress/RegisterHuntressTypes.h"

#include <memory>

#include "platform/core/TypeRegistry.h"
#include "scavenges/huntress/HuntressAnimationHandler.h"
#include "scavenges/huntress/HuntressInteractionBehavior.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengeLocker.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "scavenges/huntress/HuntressScavengeRequirementLines.h"
#include "scavenges/huntress/HuntressScavengesData.h"
#include "scavenges/huntress/HuntressTruckAnimationHandler.h"
#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"
#include "scavenges/npc/NpcBehaviourTypes.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"

namespace Tundralis {

namespace {

// A requirement line made by class through the type-data asset.
template <typename Line>
void RegisterHuntressLine(Engine::TypeRegistry& types, const char* name) {
    // The line is registered against the view model interface, so its users need not know the
    // concrete class.
    types.Register<Line, Gameplay::IExpeditionRequirementItemViewModel>(name);
    // The tag passes HuntressLineArguments as a type without building a value. Every line
    // registered through this helper shares it, so a new line class must have a constructor that
    // fits the same arguments.
    types.RegisterConstructor<Line, Gameplay::IExpeditionRequirementItemViewModel>(std::type_identity<HuntressLineArguments>());
}

}  // namespace

void RegisterHuntressTypes(Engine::TypeRegistry& types) {
    types.Register<HuntressScavengeEvent, IHuntressScavengeEvent>("Tundralis.HuntressScavengeEvent");
    types.Register<HuntressScavengesData>("Tundralis.HuntressScavengesData");
    // The name comes from the class's own TypeName constant, which keeps the registered name and
    // the one the class carries from drifting apart.
    types.Register<HuntressScavengeEvent::ProgressableLevelUnlockRequirement, HuntressScavengeEvent::UnlockRequirement>(
        HuntressScavengeEvent::ProgressableLevelUnlockRequirement::TypeName);
    types.Register<Gameplay::HuntressNpc>("Tundralis.Gameplay.HuntressNpc");
    types.Register<Gameplay::HuntressAnimationHandler>("Tundralis.Gameplay.HuntressAnimationHandler");
    types.Register<Gameplay::HuntressTruckAnimationHandler>("Tundralis.Gameplay.HuntressTruckAnimationHandler");
    Gameplay::HuntressAnimationHandler::DeclareEventMethods();
    Gameplay::HuntressTruckAnimationHandler::DeclareEventMethods();
    types.Register<Gameplay::HuntressScavengeLocker>("Tundralis.Gameplay.HuntressScavengeLocker");
    // A behaviour built on BaseNPCBehavior needs its NPC, interaction point and models when made,
    // so it goes through NpcBehaviourTypes instead of the plain Register used for components.
    Gameplay::NpcBehaviourTypes::Register<Gameplay::HuntressInteractionBehavior>(
        types, "Tundralis.Gameplay.HuntressInteractionBehavior");
    RegisterHuntressLine<HuntressScavengeCombatStatRequirementViewModel>(
        types, "Tundralis.HuntressScavengeCombatStatRequirementViewModel");
    RegisterHuntressLine<HuntressScavengeGatherToolLevelRequirementViewModel>(
        types, "Tundralis.HuntressScavengeGatherToolLevelRequirementViewModel");
    RegisterHuntressLine<HuntressScavengeProgressableObjectRequirementViewModel>(
        types, "Tundralis.HuntressScavengeProgressableObjectRequirementViewModel");
    RegisterHuntressLine<HuntressScavengeResourceRequirementViewModel>(
        types, "Tundralis.HuntressScavengeResourceRequirementViewModel");
    RegisterHuntressLine<HuntressScavengeUpgradableObjectRequirementViewModel>(
        types, "Tundralis.HuntressScavengeUpgradableObjectRequirementViewModel");
    // Row 72 of every gameplay state.
    RegisterGameplayModelRow("HuntressScavengeModel", [](GameplayRowsState& state) {
        // The lambda captures nothing: each call builds a new model on the state passed in and
        // hands over its ownership.
        return GameplayModelRow::Made::Of(std::make_unique<HuntressScavengeModel>(state));
    });
}

}  // namespace Tundralis
