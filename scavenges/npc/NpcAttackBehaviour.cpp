/*
 * Turns the hit events of an attacking NPC into damage to the player's character. The constructor
 * finds the character through the active gameplay scene and subscribes to the NPC's event; the
 * attending flag kept by the base class decides whether a hit counts.
 */
#include "scavenges/npc/NpcAttackBehaviour.h"

#include "player/character/Character.h"
#include "player/character/IHealth.h"
#include "scavenges/npc/AttackingNPC.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis::Gameplay {

NpcAttackBehaviour::NpcAttackBehaviour(BaseNPC& npc, NpcInteraction& interaction, IModelsHolder& models)
    : NpcAttendBehaviour(npc, interaction, models) {
    if (auto* scenes = models.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<GameplaySceneContext>(true))
            if (Engine::Component* view = context->Character()) {
                // The scene hands out a plain component: it may be the Character itself or sit
                // beside it on the same object.
                auto* character = dynamic_cast<Character*>(view);
                if (character == nullptr) character = view->GetComponent<Character>();
                _character = character;
            }
    _attackingNpc = dynamic_cast<AttackingNPC*>(&npc);
    if (AttackingNPC* attacking = _attackingNpc.Get())
        _attackTriggered = Engine::Subscription(attacking->AttackTriggered, [this] { OnAttackTriggered(); });
}

void NpcAttackBehaviour::OnAttackTriggered() {
    Character* character = _character.Get();
    // Hits outside the interaction are ignored. Inside it each one applies 1.0, so three hit
    // frames make three separate calls, until health is at or below zero.
    if (!IsAttending() || character == nullptr) return;
    IHealth* health = character->GetHealth();
    if (health == nullptr || health->Current() <= 0.0f) return;
    character->ApplyDamage(DamageAmount);
}

void NpcAttackBehaviour::Dispose() {
    NpcAttendBehaviour::Dispose();
    _attackTriggered = Engine::Subscription();
}

}  // namespace Tundralis::Gameplay
