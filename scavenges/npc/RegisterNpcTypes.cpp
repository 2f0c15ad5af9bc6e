/*
 * Makes the NPC classes known to the engine under their full names, so that they can be looked up
 * by text. Components and the window go straight into the given type registry, while behaviours go
 * through NpcBehaviourTypes, which also gets that registry. Two animation methods are declared in
 * the global method registry, and a model row adds the NpcBehaviorModel factory. Interactions make
 * their behaviours from authored class names, so a behaviour has to be registered before an
 * interaction naming it is initialised.
 */
#include "scavenges/npc/RegisterNpcTypes.h"

#include <memory>

#include "platform/core/MethodRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/npc/AttackingNPC.h"
#include "scavenges/npc/Cargo.h"
#include "scavenges/npc/ExpeditionNPC.h"
#include "scavenges/npc/NonInteractableNpc.h"
#include "scavenges/npc/NpcAttackBehaviour.h"
#include "scavenges/npc/NpcAttendBehaviour.h"
#include "scavenges/npc/NpcBehaviorModel.h"
#include "scavenges/npc/NpcBehaviourTypes.h"
#include "scavenges/npc/NpcChangeAttentionOnObjectUpgradeBehaviour.h"
#include "scavenges/npc/NpcCrafterAnimationBehaviour.h"
#include "scavenges/npc/NpcDeathEventBehavior.h"
#include "scavenges/npc/NpcInteractWindow.h"
#include "scavenges/npc/NpcInteraction.h"
#include "scavenges/npc/NpcResourceExchangeBehaviour.h"
#include "scavenges/npc/NpcSaveBehaviour.h"
#include "scavenges/npc/NpcPeriodicInterruptBehaviour.h"
#include "scavenges/npc/NpcSavedEventBehavior.h"
#include "scavenges/npc/ResourceExchangeExpeditionNPC.h"
#include "scavenges/npc/StoryExpeditionNpc.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"

namespace Tundralis::Gameplay {

namespace {

// Factory for the model row: each call builds a new model over the given state and hands its
// ownership to the returned value.
GameplayModelRow::Made CreateNpcBehaviorModel(GameplayRowsState& state) {
    return GameplayModelRow::Made::Of(std::make_unique<NpcBehaviorModel>(state));
}

}  // namespace

void RegisterNpcTypes(Engine::TypeRegistry& types) {
    // Each name is the class's namespace and name joined by dots, such as Tundralis.Gameplay.Cargo
    // for Cargo; a changed string no longer matches data that uses the old one.
    types.Register<BaseNPC>("Tundralis.Gameplay.BaseNPC");
    types.Register<InterruptingNPC>("Tundralis.Gameplay.InterruptingNPC");
    types.Register<AttackingNPC>("Tundralis.Gameplay.AttackingNPC");
    // The interrupt and attack clips reach the NPC only through declared methods.
    auto& methods = Engine::MethodRegistry::Global();
    // The method registry is global, unlike `types`, so a second call, for example with another
    // type registry, finds the class already declared and skips it.
    if (methods.Declared(typeid(InterruptingNPC)) == nullptr)
        methods.Declare("InterruptFinished", &InterruptingNPC::InterruptFinished);
    // Checked separately from InterruptingNPC, as each class has its own declaration.
    if (methods.Declared(typeid(AttackingNPC)) == nullptr) methods.Declare("Attacked", &AttackingNPC::Attacked);
    types.Register<ExpeditionNPC>("Tundralis.Gameplay.ExpeditionNPC");
    types.Register<ResourceExchangeExpeditionNPC>("Tundralis.Gameplay.ResourceExchangeExpeditionNPC");
    types.Register<StoryExpeditionNpc>("Tundralis.Gameplay.StoryExpeditionNpc");
    types.Register<NpcInteraction>("Tundralis.Gameplay.NpcInteraction");
    types.Register<Cargo>("Tundralis.Gameplay.Cargo");
    types.Register<NonInteractableNpc>("Tundralis.Gameplay.NonInteractableNpc");
    types.Register<NpcInteractWindow>("Tundralis.Gameplay.NpcInteractWindow");

    // Behaviours are plain objects owned by an interaction, not components: they are created with
    // (npc, interaction, models), so they take this other path of registration.
    NpcBehaviourTypes::Register<NpcLookBehaviour>(types, "Tundralis.Gameplay.NpcLookBehaviour");
    NpcBehaviourTypes::Register<NpcTradeBehaviour>(types, "Tundralis.Gameplay.NpcTradeBehaviour");
    NpcBehaviourTypes::Register<NpcUpgradeBehaviour>(types, "Tundralis.Gameplay.NpcUpgradeBehaviour");
    NpcBehaviourTypes::Register<NpcCraftBehaviour>(types, "Tundralis.Gameplay.NpcCraftBehaviour");
    NpcBehaviourTypes::Register<NpcSwitchToCraftBehaviour>(types, "Tundralis.Gameplay.NpcSwitchToCraftBehaviour");
    NpcBehaviourTypes::Register<NpcSwitchFromCraftBehaviour>(types, "Tundralis.Gameplay.NpcSwitchFromCraftBehaviour");
    NpcBehaviourTypes::Register<NpcAttackBehaviour>(types, "Tundralis.Gameplay.NpcAttackBehaviour");
    NpcBehaviourTypes::Register<NpcBaseLevelUpgradesCraftBehaviour>(
        types, "Tundralis.Gameplay.NpcBaseLevelUpgradesCraftBehaviour");
    NpcBehaviourTypes::Register<ScientistCraftBehavior>(types, "Tundralis.Gameplay.ScientistCraftBehavior");
    NpcBehaviourTypes::Register<NpcWarmUpBehaviour>(types, "Tundralis.Gameplay.NpcWarmUpBehaviour");
    NpcBehaviourTypes::Register<NpcPeriodicInterruptBehaviour>(types,
                                                               "Tundralis.Gameplay.NpcPeriodicInterruptBehaviour");
    NpcBehaviourTypes::Register<NpcSavedEventBehavior>(types, "Tundralis.Gameplay.NpcSavedEventBehavior");
    NpcBehaviourTypes::Register<NpcDeathEventBehavior>(types, "Tundralis.Gameplay.NpcDeathEventBehavior");

    NpcBehaviourTypes::Register<NpcSaveBehaviour>(types, "Tundralis.Gameplay.NpcSaveBehaviour");
    NpcBehaviourTypes::Register<NpcResourceExchangeBehaviour>(types, "Tundralis.Gameplay.NpcResourceExchangeBehaviour");

    // Passes the factory itself, not a model: one is made when the factory is called with a state.
    RegisterGameplayModelRow("NpcBehaviorModel", CreateNpcBehaviorModel);
}

}  // namespace Tundralis::Gameplay
