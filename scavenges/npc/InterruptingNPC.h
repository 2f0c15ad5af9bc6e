#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "scavenges/npc/BaseNPC.h"

namespace Tundralis::Gameplay {

// An NPC whose interrupt clip reports its end (an animation event calls
// InterruptFinished).
class InterruptingNPC : public BaseNPC {
public:
    ENGINE_CLASS(InterruptingNPC, BaseNPC)
    Engine::Event<> AnimationInterruptFinished;
    void InterruptFinished() { AnimationInterruptFinished.Raise(); }
};

}  // namespace Tundralis::Gameplay
