/*
 * Runs a routine that draws at intervals whether the NPC plays its interrupt clip, holding
 * `_isInterruptActive` from each trigger until the NPC's finished event clears it through
 * EndInterrupt.
 */
#include "scavenges/npc/NpcPeriodicInterruptBehaviour.h"

#include "platform/async/WaitForSeconds.h"
#include "platform/core/Random.h"

namespace Tundralis::Gameplay {

NpcPeriodicInterruptBehaviour::NpcPeriodicInterruptBehaviour(InterruptingNPC& npc, NpcInteraction& interaction,
                                                             IModelsHolder& models)
    : BaseNPCBehavior(npc, interaction, models) {
    // Hosted by the NPC itself, so the checks end with its object.
    _keepInterruptingRoutine = Engine::StartRoutine(npc, KeepInterrupting());
    _interruptFinished = Engine::Subscription(npc.AnimationInterruptFinished, [this] { EndInterrupt(); });
}

NpcPeriodicInterruptBehaviour::~NpcPeriodicInterruptBehaviour() { StopRoutine(); }

void NpcPeriodicInterruptBehaviour::EndInterrupt() { _isInterruptActive = false; }

Engine::Routine NpcPeriodicInterruptBehaviour::KeepInterrupting() {
    while (true) {
        // A draw of 0.05 is below 0.1 and fires the trigger, 0.1 itself does not; while the flag
        // is set even a low draw is ignored.
        if (Engine::Random::Value() < InterruptFrequency && !_isInterruptActive) {
            if (InterruptingNPC* npc = Npc()) npc->SetAnimatorTrigger(InteruptTrigger);
            _isInterruptActive = true;
        }
        co_yield Engine::WaitForSeconds(InterruptCheckSeconds);
    }
}

// Clears the handle after stopping, so Dispose followed by the destructor stops the routine only
// once.
void NpcPeriodicInterruptBehaviour::StopRoutine() {
    if (_keepInterruptingRoutine && _keepInterruptingRoutine.IsRunning()) _keepInterruptingRoutine.Stop();
    _keepInterruptingRoutine = Engine::RoutineHandle();
}

void NpcPeriodicInterruptBehaviour::Dispose() {
    _interruptFinished = Engine::Subscription();
    StopRoutine();
    BaseNPCBehavior::Dispose();
}

}  // namespace Tundralis::Gameplay
