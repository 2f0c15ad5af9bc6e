#pragma once

#include "platform/core/Event.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/BaseNPCBehavior.h"
#include "sdk/notifications/IUpgradableObject.h"

namespace Tundralis::Gameplay {

// Sets one animator bool once an upgradable object has reached its maximum
// level (at once when it already has, or when it is not in the scene).
class NpcChangeAttentionOnObjectUpgradeBehaviour : public BaseNPCBehavior<BaseNPC> {
public:
    using BaseNPCBehavior::BaseNPCBehavior;

    bool CanBeCompleted() const override { return false; }
    void Dispose() override;

protected:
    virtual const char* AnimatorIsAttendingHash() const = 0;
    virtual UpgradableObjectId ObjectId() const = 0;
    virtual bool ShouldEnable() const { return true; }
    // Run by the most derived constructor with its ObjectId.
    void Init(UpgradableObjectId objectId);

private:
    void OnUpgraded();
    void SetIsAttending(bool value);

    Engine::Subscription _upgraded;
};

// Stops freezing once the base furnace is fully upgraded.
class NpcWarmUpBehaviour : public NpcChangeAttentionOnObjectUpgradeBehaviour {
public:
    NpcWarmUpBehaviour(BaseNPC& npc, NpcInteraction& interaction, IModelsHolder& models)
        : NpcChangeAttentionOnObjectUpgradeBehaviour(npc, interaction, models) {
        Init(ObjectId());
    }

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsFreezing"; }
    UpgradableObjectId ObjectId() const override { return UpgradableObjectId::JunkyardFurnace; }
    bool ShouldEnable() const override { return false; }
};

}  // namespace Tundralis::Gameplay
