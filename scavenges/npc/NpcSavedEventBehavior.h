#pragma once

#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/StoryExpeditionNpc.h"

namespace Tundralis::Gameplay {

// The rescued survivor takes its seat on the vehicle as soon as the player reaches it.
class NpcSavedEventBehavior : public BaseNPCBehavior<StoryExpeditionNpc> {
public:
    using BaseNPCBehavior::BaseNPCBehavior;
    bool CanBeCompleted() const override { return false; }
    void TryStart() override;
};

}  // namespace Tundralis::Gameplay
