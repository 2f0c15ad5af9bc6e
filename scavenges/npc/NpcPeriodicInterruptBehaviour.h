#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/InterruptingNPC.h"

namespace Tundralis::Gameplay {

// Random idle interrupts: once a second of game time a 10% chance to play
// the interrupt clip, never a second one before the NPC reports the end of
// the running one. Runs from initialisation on.
class NpcPeriodicInterruptBehaviour : public BaseNPCBehavior<InterruptingNPC> {
public:
    static constexpr float InterruptFrequency = 0.1f;
    static constexpr float InterruptCheckSeconds = 1.0f;
    // Spelled so in the controllers.
    static constexpr const char* InteruptTrigger = "Interupt";

    NpcPeriodicInterruptBehaviour(InterruptingNPC& npc, NpcInteraction& interaction, IModelsHolder& models);
    ~NpcPeriodicInterruptBehaviour() override;

    bool CanBeCompleted() const override { return false; }
    void Dispose() override;
    bool IsInterruptActive() const { return _isInterruptActive; }

private:
    Engine::Routine KeepInterrupting();
    // The NPC's interrupt clip has finished: the next draw may fire again.
    void EndInterrupt();
    void StopRoutine();

    Engine::RoutineHandle _keepInterruptingRoutine;
    Engine::Subscription _interruptFinished;
    bool _isInterruptActive = false;
};

}  // namespace Tundralis::Gameplay
