#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "scavenges/npc/InterruptingNPC.h"

namespace Tundralis::Gameplay {

// An NPC whose attack clip reports its hit frame (an animation event calls Attacked).
class AttackingNPC : public InterruptingNPC {
public:
    ENGINE_CLASS(AttackingNPC, InterruptingNPC)
    Engine::Event<> AttackTriggered;
    void Attacked() { AttackTriggered.Raise(); }
};

}  // namespace Tundralis::Gameplay
