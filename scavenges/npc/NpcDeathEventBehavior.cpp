/*
 * Fires the death trigger on a survivor's animator a short delay after the interaction starts. The
 * delay runs as a detached task, which Dispose and the destructor cancel through the shared token
 * source.
 */
#include "scavenges/npc/NpcDeathEventBehavior.h"

#include "platform/async/Delay.h"
#include "platform/async/OperationCanceled.h"

namespace Tundralis::Gameplay {

NpcDeathEventBehavior::~NpcDeathEventBehavior() { _cts.Cancel(); }

void NpcDeathEventBehavior::TryStart() {
    BaseNPCBehavior::TryStart();
    DeathEventAsync(ThisNpc, _delayBeforeDeathEvent, _cts.Token()).Forget();
}

// Static, with all it needs passed by value: the task may resume after the behaviour is destroyed
// and must not touch its members.
Engine::Task<void> NpcDeathEventBehavior::DeathEventAsync(Engine::Ref<StoryExpeditionNpc> npc, float delay,
                                                          Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(delay, token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    if (StoryExpeditionNpc* target = npc.Get()) target->SetAnimatorTrigger(DeathEventTrigger);
}

void NpcDeathEventBehavior::Dispose() {
    _cts.Cancel();
    BaseNPCBehavior::Dispose();
}

}  // namespace Tundralis::Gameplay
