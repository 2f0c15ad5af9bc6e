/*
 * Writes one animator bool when an interaction starts or ends, and remembers the written value.
 */
#include "scavenges/npc/NpcAttendBehaviour.h"

namespace Tundralis::Gameplay {

void NpcAttendBehaviour::TryStart() {
    BaseNPCBehavior::TryStart();
    SetIsAttending(true);
}

void NpcAttendBehaviour::End() {
    BaseNPCBehavior::End();
    if (ShouldStopAttending()) SetIsAttending(false);
}

void NpcAttendBehaviour::SetIsAttending(bool value) {
    // With ShouldEnable false, a start writes false, so IsAttending also reports false during the
    // interaction.
    const bool written = ShouldEnable() ? value : !value;
    if (BaseNPC* npc = Npc()) npc->SetAnimatorBool(AnimatorIsAttendingHash(), written);
    _isAttending = written;
}

}  // namespace Tundralis::Gameplay
