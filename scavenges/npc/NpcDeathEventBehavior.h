#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/StoryExpeditionNpc.h"

namespace Tundralis::Gameplay {

// The survivor dies half a second of game time after the player reaches it.
class NpcDeathEventBehavior : public BaseNPCBehavior<StoryExpeditionNpc> {
public:
    static constexpr const char* DeathEventTrigger = "DeathEvent";

    using BaseNPCBehavior::BaseNPCBehavior;
    ~NpcDeathEventBehavior() override;
    bool CanBeCompleted() const override { return false; }
    void TryStart() override;
    // Also ends a pending delay, so the trigger never fires on a disposed NPC.
    void Dispose() override;

private:
    static Engine::Task<void> DeathEventAsync(Engine::Ref<StoryExpeditionNpc> npc, float delay,
                                              Engine::CancellationToken token);

    float _delayBeforeDeathEvent = 0.5f;
    Engine::CancellationTokenSource _cts;
};

}  // namespace Tundralis::Gameplay
