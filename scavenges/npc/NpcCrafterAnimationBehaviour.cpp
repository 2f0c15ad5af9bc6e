/*
 * Keeps an animator bool in step with the crafts of one crafter. Init subscribes to the craft
 * model's start and finish events and writes the initial state; the handlers ignore workshops that
 * belong to other crafters.
 */
#include "scavenges/npc/NpcCrafterAnimationBehaviour.h"

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/IMultiCrafter.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

NpcCrafterAnimationBehaviour::NpcCrafterAnimationBehaviour(BaseNPC& npc, NpcInteraction& interaction,
                                                           IModelsHolder& models)
    : BaseNPCBehavior(npc, interaction, models), _craftModel(models.Get<CraftModel>(true)) {}

void NpcCrafterAnimationBehaviour::Init() {
    // Without a craft model the animator bool is never written.
    if (_craftModel == nullptr) return;
    _craftStarted = Engine::Subscription(_craftModel->CraftStarted(), [this](WorkshopId workshop, ItemId) {
        if (IsHandled(workshop)) SetIsCrafting(true);
    });
    _craftFinished = Engine::Subscription(_craftModel->CraftFinished(), [this](WorkshopId workshop, ItemId) {
        // A finish does not mean idle: if the crafter runs two crafts and one ends, the query
        // still finds the other and the pose stays on.
        if (IsHandled(workshop)) SetIsCrafting(AnyCraftInProgress());
    });
    // Crafts already running at this point raise no new start event, so the state is queried once.
    SetIsCrafting(AnyCraftInProgress());
}

// Looked up each time: the crafter may come and go with its scene objects, and a missing one is expected.
const ICrafterNPC* NpcCrafterAnimationBehaviour::Crafter() const {
    auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(HandledCrafterId()), true);
    // The registry knows the object as IMultiCrafter, while the craft model asks for ICrafterNPC;
    // an object lacking that interface counts as having no craft running.
    return dynamic_cast<const ICrafterNPC*>(crafter);
}

bool NpcCrafterAnimationBehaviour::AnyCraftInProgress() const {
    const ICrafterNPC* crafter = Crafter();
    return _craftModel != nullptr && crafter != nullptr && _craftModel->CheckAnyCraftInProgress(*crafter);
}

bool NpcCrafterAnimationBehaviour::IsHandled(WorkshopId workshop) const {
    return _craftModel != nullptr && _craftModel->GetCrafterId(workshop) == HandledCrafterId();
}

void NpcCrafterAnimationBehaviour::SetIsCrafting(bool value) {
    if (BaseNPC* npc = Npc()) npc->SetAnimatorBool(AnimatorIsCraftingHash(), value);
}

void NpcCrafterAnimationBehaviour::Dispose() {
    _craftStarted = Engine::Subscription();
    _craftFinished = Engine::Subscription();
    BaseNPCBehavior::Dispose();
}

}  // namespace Tundralis::Gameplay
