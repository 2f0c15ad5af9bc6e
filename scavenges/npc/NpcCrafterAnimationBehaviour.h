/*
 * Declares a behaviour whose animator bool follows craft events, with two concrete variants that
 * differ in the crafter they handle. The base holds the subscriptions and the logic; a variant
 * supplies the crafter id and calls Init at the end of its construction.
 */
#pragma once

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/BaseNPCBehavior.h"

namespace Tundralis {
class CraftModel;
class ICrafterNPC;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// Shows the crafting pose while the handled crafter has any craft running,
// from initialisation on, whether or not the player is near.
class NpcCrafterAnimationBehaviour : public BaseNPCBehavior<BaseNPC> {
public:
    NpcCrafterAnimationBehaviour(BaseNPC& npc, NpcInteraction& interaction, IModelsHolder& models);

    bool CanBeCompleted() const override { return false; }
    // Start and end are empty so that the player's arrival and departure leave the pose alone.
    void TryStart() override {}
    void End() override {}
    void Dispose() override;

protected:
    virtual CrafterId HandledCrafterId() const = 0;
    virtual const char* AnimatorIsCraftingHash() const { return "IsCrafting"; }
    // Run by the most derived constructor: the handled id is virtual.
    void Init();

private:
    const ICrafterNPC* Crafter() const;
    bool AnyCraftInProgress() const;
    bool IsHandled(WorkshopId workshop) const;
    void SetIsCrafting(bool value);

    // Not owned, and null when the models holder has no craft model; the methods that use it check
    // for that.
    CraftModel* _craftModel = nullptr;
    // Both handlers capture this, so Dispose releases them before the base class is disposed.
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
};

class NpcBaseLevelUpgradesCraftBehaviour : public NpcCrafterAnimationBehaviour {
public:
    NpcBaseLevelUpgradesCraftBehaviour(BaseNPC& npc, NpcInteraction& interaction, IModelsHolder& models)
        : NpcCrafterAnimationBehaviour(npc, interaction, models) {
        // During this constructor virtual calls resolve to this class, so Init sees
        // BaseLevelUpgrades; an override of the id in a further subclass would not be seen here.
        Init();
    }

protected:
    CrafterId HandledCrafterId() const override { return CrafterId::BaseLevelUpgrades; }
};

class ScientistCraftBehavior : public NpcCrafterAnimationBehaviour {
public:
    ScientistCraftBehavior(BaseNPC& npc, NpcInteraction& interaction, IModelsHolder& models)
        : NpcCrafterAnimationBehaviour(npc, interaction, models) {
        Init();
    }

protected:
    CrafterId HandledCrafterId() const override { return CrafterId::ScientistCraft; }
};

}  // namespace Tundralis::Gameplay
