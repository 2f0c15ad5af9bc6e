/*
 * Starting the behaviour saves the NPC at once, without a window or button.
 */
#include "scavenges/npc/NpcSavedEventBehavior.h"

namespace Tundralis::Gameplay {

void NpcSavedEventBehavior::TryStart() {
    BaseNPCBehavior::TryStart();
    if (StoryExpeditionNpc* npc = Npc()) npc->SaveNpc();
}

}  // namespace Tundralis::Gameplay
