/*
 * Ends the rescue on a button press: the window is hidden, completion is reported and the point is
 * switched off.
 */
#include "scavenges/npc/NpcSaveBehaviour.h"

#include "scavenges/npc/NpcWindowSupport.h"

namespace Tundralis::Gameplay {

void NpcSaveBehaviour::TryStart() {
    BaseNPCBehavior::TryStart();
    if (ExpeditionNPC* npc = Npc()) NpcWindowSupport::Show(Models, *npc, [this] { OnButtonClick(); });
}

void NpcSaveBehaviour::End() {
    BaseNPCBehavior::End();
    if (ExpeditionNPC* npc = Npc()) NpcWindowSupport::Hide(Models, *npc);
}

void NpcSaveBehaviour::OnButtonClick() {
    // Fetched before End and Complete, so the last step works without reading the behaviour's
    // members again.
    NpcInteraction* interaction = Interaction.Get();
    End();
    Complete();
    if (interaction != nullptr) interaction->SetInteractability(false);
}

}  // namespace Tundralis::Gameplay
