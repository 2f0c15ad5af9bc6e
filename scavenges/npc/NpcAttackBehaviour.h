#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/npc/NpcAttendBehaviour.h"

namespace Tundralis::Gameplay {

class AttackingNPC;
class Character;

// Drives "IsAttacking" while the player is in the interaction; on an
// attacking NPC each hit frame of its attack clip hurts the player then.
class NpcAttackBehaviour : public NpcAttendBehaviour {
public:
    static constexpr float DamageAmount = 1.0f;

    NpcAttackBehaviour(BaseNPC& npc, NpcInteraction& interaction, IModelsHolder& models);
    void Dispose() override;

protected:
    const char* AnimatorIsAttendingHash() const override { return "IsAttacking"; }

private:
    void OnAttackTriggered();

    Engine::Ref<Character> _character;
    Engine::Ref<AttackingNPC> _attackingNpc;
    Engine::Subscription _attackTriggered;
};

}  // namespace Tundralis::Gameplay
